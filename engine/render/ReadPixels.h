#pragma once

#include <glm/glm.hpp>

#include "engine/render/PictureFiles.h"

namespace engine::render {

// What has been drawn so far into the frame being built, as a picture of the drawable size.
Picture read_drawn_pixels(glm::ivec2 size);

}  // namespace engine::render
