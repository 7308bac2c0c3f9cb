#include "engine/render/ReadPixels.h"

#include <epoxy/gl.h>

namespace engine::render {

Picture read_drawn_pixels(glm::ivec2 size) {
    Picture picture{size.x, size.y,
                    std::vector<std::uint8_t>(static_cast<std::size_t>(size.x) * size.y * 4)};
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
    // The window itself is opaque, whatever alpha the blending left behind.
    for (std::size_t i = 3; i < picture.pixels.size(); i += 4) picture.pixels[i] = 255;
    return picture;
}

}  // namespace engine::render
