/*
 * Cuts the atlas picture into separate icons by turning each icon number into a rectangle.
 */
#include "ads/HouseAdAtlas.h"

#include <string>

#include "ads/HouseAdCatalogue.h"
#include "engine/ui/SpriteCut.h"

// Rows count from the top but texture y from the bottom, hence 3 - row: icon 6 has row 1, column 1
// and starts at (128, 256).
engine::PixelRect atlas_icon_area(int k) {
    const int row = (k - 1) / 4;
    const int column = (k - 1) % 4;
    const float side = static_cast<float>(atlas_icon_side);
    return {side * static_cast<float>(column), side * static_cast<float>(3 - row), side, side};
}

std::vector<engine::SpriteRef> cut_atlas_icons(const engine::TextureRef& atlas) {
    std::vector<engine::SpriteRef> icons;
    for (int k = 1; k <= catalogue_games; ++k) {
        icons.push_back(engine::cut_sprite(atlas, atlas_icon_area(k), {0.5f, 0.5f},
                                           "house ad icon " + std::to_string(k)));
    }
    return icons;
}
