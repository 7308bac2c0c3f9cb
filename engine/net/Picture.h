#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "engine/ui/Graphics.h"

namespace engine {

struct DecodedPicture {
    TextureRef texture;
    // Empty when the picture decoded.
    std::string error;
};

// Decodes a JPEG or PNG file's bytes into a texture (rows from the bottom, RGBA). Any other kind
// of file, a damaged picture, or one wider or taller than `largest_side`, is refused with the
// reason; nothing is decoded before the size is known to fit.
DecodedPicture decode_picture(std::span<const std::uint8_t> bytes, int largest_side,
                              std::string name);

}  // namespace engine
