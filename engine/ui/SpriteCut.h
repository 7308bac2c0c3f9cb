#pragma once

#include <string>

#include "engine/ui/Graphics.h"

namespace engine {

// A sprite showing the given rectangle of a texture (in pixels, origin at the bottom-left), with
// its pivot as a fraction of its own size. None when the rectangle is empty or leaves the
// texture, so a picture of the wrong size never yields sprites that read outside it.
SpriteRef cut_sprite(const TextureRef& texture, const PixelRect& area, glm::vec2 pivot,
                     std::string name);

}  // namespace engine
