#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine::render {

// Pixels in rows from the bottom, four bytes (RGBA) each, as the engine's textures hold them.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
};

// A PNG or JPEG file; nothing, saying why, for a missing or damaged file.
std::optional<Picture> read_picture(const std::filesystem::path& file, std::string& why);
bool write_png(const std::filesystem::path& file, const Picture& picture, std::string& why);

}  // namespace engine::render
