#include "engine/render/PictureFiles.h"

#include <stb_image_write.h>

#include <algorithm>
#include <cstring>

#include "engine/core/DataFile.h"
#include "engine/net/Picture.h"

namespace engine::render {

namespace {

// The game's own pictures; larger than any the web may send.
constexpr int largest_picture_side = 16384;
// A file past this is refused before it is read: the game's art is a few megabytes at most.
constexpr std::uintmax_t largest_picture_file = 64 * megabytes;

// Rows from the top (as files hold them) turned into rows from the bottom, or back.
void flip_rows(std::vector<std::uint8_t>& pixels, int width, int height) {
    const auto row = static_cast<std::size_t>(width) * 4;
    for (int y = 0; y < height / 2; ++y) {
        auto* upper = pixels.data() + static_cast<std::size_t>(y) * row;
        auto* lower = pixels.data() + static_cast<std::size_t>(height - 1 - y) * row;
        std::swap_ranges(upper, upper + row, lower);
    }
}

}  // namespace

// The engine's one picture decoder reads the file, as it reads the pictures of the web.
std::optional<Picture> read_picture(const std::filesystem::path& file, std::string& why) {
    const FileContents contents = read_data_file(file, largest_picture_file);
    if (!contents.bytes) {
        why = file.string() + ": " + contents.problem;
        return std::nullopt;
    }
    const std::string& bytes = *contents.bytes;
    DecodedPixels decoded = decode_pixels(
        {reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()}, largest_picture_side);
    if (!decoded.error.empty()) {
        why = file.string() + ": " + decoded.error;
        return std::nullopt;
    }
    return Picture{decoded.width, decoded.height, std::move(decoded.pixels)};
}

bool write_png(const std::filesystem::path& file, const Picture& picture, std::string& why) {
    std::vector<std::uint8_t> rows = picture.pixels;
    flip_rows(rows, picture.width, picture.height);
    if (stbi_write_png(file.c_str(), picture.width, picture.height, 4, rows.data(),
                       picture.width * 4) == 0) {
        why = "cannot write " + file.string();
        return false;
    }
    return true;
}

}  // namespace engine::render
