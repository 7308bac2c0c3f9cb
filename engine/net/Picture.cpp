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

std::string too_large(std::uint64_t width, std::uint64_t height, int largest_side) {
    return "the picture is too large: " + std::to_string(width) + "x" + std::to_string(height) +
           ", larger than " + std::to_string(largest_side) + " on a side";
}

bool fits(std::uint64_t width, std::uint64_t height, int largest_side) {
    const auto side = static_cast<std::uint64_t>(largest_side);
    return width <= side && height <= side;
}

// What refuses the picture before any pixel is decoded ("" when nothing does); the size comes
// from its header.
std::string refusal_before_decoding(std::span<const std::uint8_t> bytes, int largest_side,
                                    int& width, int& height) {
    if (!is_jpeg_or_png(bytes)) return "not a JPEG or PNG picture";
    const std::string problem = starts_with(bytes, png_signature) ? png_structure_problem(bytes)
                                                                  : jpeg_structure_problem(bytes);
    if (!problem.empty()) return "the picture is refused: " + problem;
    const PictureSize header =
        starts_with(bytes, png_signature) ? png_header_size(bytes) : jpeg_header_size(bytes);
    if (!fits(header.width, header.height, largest_side)) {
        return too_large(header.width, header.height, largest_side);
    }
    if (bytes.size() > static_cast<std::size_t>(INT_MAX)) return "the file is too large";
    int channels = 0;
    if (!stbi_info_from_memory(bytes.data(), static_cast<int>(bytes.size()), &width, &height,
                               &channels)) {
        return decode_failure();
    }
    if (width <= 0 || height <= 0) return decode_failure();
    if (!fits(static_cast<std::uint64_t>(width), static_cast<std::uint64_t>(height),
              largest_side)) {
        return too_large(static_cast<std::uint64_t>(width), static_cast<std::uint64_t>(height),
                         largest_side);
    }
    return "";
}

using StbPixels = std::unique_ptr<stbi_uc, void (*)(void*)>;

// Rows from the top with `channels` bytes a pixel, and the picture's size.
StbPixels stb_decode(std::span<const std::uint8_t> bytes, int channels, int& width, int& height) {
    int found = 0;
    return {stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &width, &height,
                                  &found, channels),
            stbi_image_free};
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

// A picture file's bytes, checked once to decode, decoded again for each upload.
class PictureFile : public PixelSource {
public:
    PictureFile(std::span<const std::uint8_t> bytes, int largest_side)
        : bytes_(bytes.begin(), bytes.end()), largest_side_(largest_side) {}
    std::vector<std::uint8_t> pixels() const override {
        return decode_pixels(bytes_, largest_side_).pixels;
    }
    std::size_t kept_bytes() const override { return bytes_.size(); }

private:
    std::vector<std::uint8_t> bytes_;
    int largest_side_;
};

}  // namespace

DecodedPicture decode_picture(std::span<const std::uint8_t> bytes, int largest_side,
                              std::string name) {
    int width = 0, height = 0;
    std::string refusal = refusal_before_decoding(bytes, largest_side, width, height);
    if (!refusal.empty()) return {nullptr, std::move(refusal)};
    // Decoded in full once, so that a picture handed on is one that shows. In grey the decoder
    // still reads every component of every block of a JPEG, and inflates and unfilters a PNG in
    // full, before it drops the colour: the least memory that proves the picture whole.
    if (!stb_decode(bytes, 1, width, height)) return {nullptr, decode_failure()};
    return {std::make_shared<Texture>(std::move(name), width, height,
                                      std::make_shared<PictureFile>(bytes, largest_side)),
            ""};
}

DecodedPixels decode_pixels(std::span<const std::uint8_t> bytes, int largest_side) {
    DecodedPixels decoded;
    decoded.error = refusal_before_decoding(bytes, largest_side, decoded.width, decoded.height);
    if (!decoded.error.empty()) return decoded;
    const StbPixels pixels = stb_decode(bytes, 4, decoded.width, decoded.height);
    if (!pixels) {
        decoded.error = decode_failure();
        return decoded;
    }
    decoded.pixels = rows_from_bottom(pixels.get(), decoded.width, decoded.height);
    return decoded;
}

}  // namespace engine
