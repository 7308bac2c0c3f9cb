#include "engine/render/PictureFiles.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cstring>

namespace engine::render {

namespace {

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

std::optional<Picture> read_picture(const std::filesystem::path& file, std::string& why) {
    int width = 0, height = 0, channels = 0;
    stbi_uc* data = stbi_load(file.c_str(), &width, &height, &channels, 4);
    if (!data) {
        why = file.string() + ": " + stbi_failure_reason();
        return std::nullopt;
    }
    Picture picture{width, height, {}};
    picture.pixels.assign(data, data + static_cast<std::size_t>(width) * height * 4);
    stbi_image_free(data);
    flip_rows(picture.pixels, width, height);
    return picture;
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
