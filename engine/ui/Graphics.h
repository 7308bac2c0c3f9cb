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

// Where a texture's pixels come from. A picture keeps its file's bytes rather than its pixels, a
// few kilobytes where the pixels take megabytes, and is decoded again whenever the renderer
// uploads it: a headless run never pays for pictures nobody draws.
class PixelSource {
public:
    virtual ~PixelSource() = default;
    // Rows from the bottom, four bytes (RGBA) each; empty when they cannot be had.
    virtual std::vector<std::uint8_t> pixels() const = 0;
    // The bytes kept in memory to make them.
    virtual std::size_t kept_bytes() const = 0;
};

// A picture of a known size, with pixels from its source, or none: a texture without a source is
// scene content named for the renderer.
class Texture : public Asset {
public:
    Texture(std::string name, int width, int height,
            std::shared_ptr<const PixelSource> source = nullptr)
        : Asset(std::move(name)), width_(width), height_(height), source_(std::move(source)) {}
    int width() const { return width_; }
    int height() const { return height_; }
    bool has_pixels() const { return source_ != nullptr; }
    // Made anew at each call, for the caller to keep no longer than it needs them; empty for a
    // texture without pixels.
    std::vector<std::uint8_t> pixels() const {
        return source_ ? source_->pixels() : std::vector<std::uint8_t>{};
    }
    std::size_t kept_bytes() const { return source_ ? source_->kept_bytes() : 0; }

private:
    int width_;
    int height_;
    std::shared_ptr<const PixelSource> source_;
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
