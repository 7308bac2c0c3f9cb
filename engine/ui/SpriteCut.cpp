/*
 * Checks a pixel rectangle against its texture, then builds a shared sprite or returns null.
 */
#include "engine/ui/SpriteCut.h"

namespace engine {

SpriteRef cut_sprite(const TextureRef& texture, const PixelRect& area, glm::vec2 pivot,
                     std::string name) {
    if (!texture || area.width <= 0 || area.height <= 0 || area.x < 0 || area.y < 0) {
        return nullptr;
    }
    // Ending exactly on the edge is allowed: x 96 plus width 32 fits a 128-pixel texture.
    if (area.x + area.width > static_cast<float>(texture->width()) ||
        area.y + area.height > static_cast<float>(texture->height())) {
        return nullptr;
    }
    return std::make_shared<Sprite>(std::move(name), texture, area, pivot);
}

}  // namespace engine
