#include "engine/net/Picture.h"

#include <algorithm>
#include <array>
#include <climits>
#include <memory>

#include <stb_image.h>

#include "engine/net/PictureCheck.h"

namespace engine {

namespace {

constexpr std::array<std::uint8_t, 8> png_signature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
constexpr std::array<std::uint8_t, 3> jpeg_signature{0xff, 0xd8, 0xff};

template <std::size_t N>
bool starts_with(std::span<const std::uint8_t> bytes, const std::array<std::uint8_t, N>& start) {
    return bytes.size() >= N && std::equal(start.begin(), start.end(), bytes.begin());
}

// stb_image reads many more formats; the game asks only for these two, so nothing else reaches
// its decoders.
bool is_jpeg_or_png(std::span<const std::uint8_t> bytes) {
    return starts_with(bytes, png_signature) || starts_with(bytes, jpeg_signature);
}

std::string decode_failure() {
    const char* reason = stbi_failure_reason();
    return std::string("the picture does not decode: ") + (reason ? reason : "unknown reason");
}

// stb_image hands back rows from the top; textures keep them from the bottom.
std::vector<std::uint8_t> rows_from_bottom(const std::uint8_t* top_down, int width, int height) {
    const std::size_t row = static_cast<std::size_t>(width) * 4;
    std::vector<std::uint8_t> pixels(row * static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* source = top_down + row * static_cast<std::size_t>(height - 1 - y);
        std::copy(source, source + row, pixels.begin() + static_cast<std::ptrdiff_t>(row * y));
    }
    return pixels;
}

}  // namespace

DecodedPicture decode_picture(std::span<const std::uint8_t> bytes, int largest_side,
                              std::string name) {
    if (!is_jpeg_or_png(bytes)) return {nullptr, "not a JPEG or PNG picture"};
    const std::string problem = starts_with(bytes, png_signature) ? png_structure_problem(bytes)
                                                                  : jpeg_structure_problem(bytes);
    if (!problem.empty()) return {nullptr, "the picture is refused: " + problem};
    if (bytes.size() > static_cast<std::size_t>(INT_MAX)) return {nullptr, "the file is too large"};
    const int length = static_cast<int>(bytes.size());
    int width = 0, height = 0, channels = 0;
    if (!stbi_info_from_memory(bytes.data(), length, &width, &height, &channels)) {
        return {nullptr, decode_failure()};
    }
    if (width <= 0 || height <= 0 || width > largest_side || height > largest_side) {
        return {nullptr, "the picture is " + std::to_string(width) + "x" + std::to_string(height) +
                             ", larger than " + std::to_string(largest_side) + " on a side"};
    }
    std::unique_ptr<stbi_uc, void (*)(void*)> decoded(
        stbi_load_from_memory(bytes.data(), length, &width, &height, &channels, 4),
        stbi_image_free);
    if (!decoded) return {nullptr, decode_failure()};
    return {std::make_shared<Texture>(std::move(name), width, height,
                                      rows_from_bottom(decoded.get(), width, height)),
            ""};
}

}  // namespace engine
