#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/ui/Graphics.h"

namespace engine {

struct DecodedPicture {
    TextureRef texture;
    // Empty when the picture decoded.
    std::string error;
};

// Checks that a JPEG or PNG file's bytes decode, and answers a texture of the picture's size that
// keeps those bytes and decodes them again (rows from the bottom, RGBA) whenever its pixels are
// asked for. Any other kind of file, a damaged picture, or one wider or taller than
// `largest_side`, is refused with the reason; nothing is decoded before the size is known to fit.
DecodedPicture decode_picture(std::span<const std::uint8_t> bytes, int largest_side,
                              std::string name);

struct DecodedPixels {
    int width = 0;
    int height = 0;
    // Rows from the bottom, RGBA; empty when the picture is refused.
    std::vector<std::uint8_t> pixels;
    // Empty when the picture decoded.
    std::string error;
};

// The same checks, and the pixels decoded now.
DecodedPixels decode_pixels(std::span<const std::uint8_t> bytes, int largest_side);

}  // namespace engine
