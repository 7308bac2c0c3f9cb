// A picture a web space sends: decoded as the game decodes the atlas and the interstitial
// pictures, and cut into the atlas's icons when it decodes.

#include <cstddef>
#include <cstdint>

#include "ads/HouseAdAtlas.h"
#include "engine/net/Picture.h"

namespace {

// Smaller than the game's limit, so each input decodes quickly; the size check is the same.
constexpr int largest_side = 1024;

void require(bool holds) {
    if (!holds) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const engine::DecodedPicture picture =
        engine::decode_picture({data, size}, largest_side, "fuzz");
    require(!picture.texture == !picture.error.empty());
    if (!picture.texture) return 0;
    const engine::Texture& texture = *picture.texture;
    require(texture.width() > 0 && texture.width() <= largest_side);
    require(texture.height() > 0 && texture.height() <= largest_side);
    // A picture that passed the check decodes again, whole, whenever it is drawn.
    require(texture.pixels().size() == static_cast<std::size_t>(texture.width()) *
                                           static_cast<std::size_t>(texture.height()) * 4);
    for (const auto& icon : cut_atlas_icons(picture.texture)) {
        if (!icon) continue;
        require(icon->area().x + icon->area().width <= static_cast<float>(texture.width()));
    }
    return 0;
}
