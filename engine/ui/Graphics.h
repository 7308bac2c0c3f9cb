#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Asset.h"

namespace engine {

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    friend bool operator==(const Color&, const Color&) = default;
};

namespace colors {
inline constexpr Color white{1, 1, 1, 1};
inline constexpr Color black{0, 0, 0, 1};
inline constexpr Color red{1, 0, 0, 1};
inline constexpr Color clear{0, 0, 0, 0};
}  // namespace colors

// Pixels in rows from the bottom, four bytes (RGBA) each.
class Texture : public Asset {
public:
    Texture(std::string name, int width, int height, std::vector<std::uint8_t> pixels = {})
        : Asset(std::move(name)), width_(width), height_(height), pixels_(std::move(pixels)) {}
    int width() const { return width_; }
    int height() const { return height_; }
    const std::vector<std::uint8_t>& pixels() const { return pixels_; }

private:
    int width_;
    int height_;
    std::vector<std::uint8_t> pixels_;
};

struct PixelRect {
    float x = 0, y = 0, width = 0, height = 0;
    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

// A piece of a texture to draw: where it sits in the texture and the point it turns around,
// as a fraction of its own size.
class Sprite : public Asset {
public:
    Sprite(std::string name, std::shared_ptr<const Texture> texture, PixelRect area,
           glm::vec2 pivot = {0.5f, 0.5f})
        : Asset(std::move(name)), texture_(std::move(texture)), area_(area), pivot_(pivot) {}
    // A sprite with no pixels yet: scene content named for the renderer to find.
    explicit Sprite(std::string name) : Asset(std::move(name)) {}

    const std::shared_ptr<const Texture>& texture() const { return texture_; }
    const PixelRect& area() const { return area_; }
    glm::vec2 pivot() const { return pivot_; }

private:
    std::shared_ptr<const Texture> texture_;
    PixelRect area_;
    glm::vec2 pivot_{0.5f, 0.5f};
};

using SpriteRef = std::shared_ptr<Sprite>;
using TextureRef = std::shared_ptr<Texture>;

}  // namespace engine
