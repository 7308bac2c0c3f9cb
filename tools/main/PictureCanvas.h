#pragma once

// The painting kit of the build-time picture tools: a canvas painted shape over shape, and
// shapes given as coverage (0..1) of a pixel.

#include <stb_image_write.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <utility>
#include <vector>

namespace pictures {

struct Rgba {
    float r, g, b, a;
};

// A picture painted shape over shape, each blended over what lies under it.
class Canvas {
public:
    Canvas(int width, int height) : width_(width), height_(height), pixels_(width * height) {}

    using Shape = std::function<float(float x, float y)>;

    // Paints every pixel whose coverage (0..1) the shape gives, in the colour the shading gives
    // for that row (rows counted from the top, 0..1).
    void paint(const Shape& coverage, const std::function<Rgba(float row)>& shading) {
        for (int y = 0; y < height_; ++y) {
            const Rgba colour = shading(static_cast<float>(y) / static_cast<float>(height_ - 1));
            for (int x = 0; x < width_; ++x) {
                const float cover = std::clamp(coverage(x + 0.5f, y + 0.5f), 0.0f, 1.0f);
                blend(pixels_[y * width_ + x], colour, cover);
            }
        }
    }
    void paint(const Shape& coverage, Rgba colour) {
        paint(coverage, [colour](float) { return colour; });
    }

    bool save(const std::filesystem::path& file) const {
        std::vector<std::uint8_t> bytes;
        bytes.reserve(pixels_.size() * 4);
        for (const Rgba& p : pixels_) {
            for (float channel : {p.r, p.g, p.b, p.a}) {
                bytes.push_back(
                    static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255)));
            }
        }
        return stbi_write_png(file.c_str(), width_, height_, 4, bytes.data(), width_ * 4) != 0;
    }

    int width() const { return width_; }
    int height() const { return height_; }

private:
    static void blend(Rgba& under, Rgba over, float cover) {
        const float a = over.a * cover;
        const float out = a + under.a * (1 - a);
        if (out <= 0) return;
        under.r = (over.r * a + under.r * under.a * (1 - a)) / out;
        under.g = (over.g * a + under.g * under.a * (1 - a)) / out;
        under.b = (over.b * a + under.b * under.a * (1 - a)) / out;
        under.a = out;
    }

    int width_, height_;
    std::vector<Rgba> pixels_;
};

// Coverage with a one-pixel soft edge from a signed distance (negative inside).
inline float edge(float distance) {
    return 0.5f - distance;
}

inline auto disc(float cx, float cy, float radius) {
    return [=](float x, float y) { return edge(std::hypot(x - cx, y - cy) - radius); };
}

inline auto ring(float cx, float cy, float radius, float thickness) {
    return [=](float x, float y) {
        return edge(std::abs(std::hypot(x - cx, y - cy) - radius) - thickness / 2);
    };
}

inline auto rounded_box(float x0, float y0, float x1, float y1, float corner) {
    return [=](float x, float y) {
        const float cx = (x0 + x1) / 2, cy = (y0 + y1) / 2;
        const float qx = std::abs(x - cx) - (x1 - x0) / 2 + corner;
        const float qy = std::abs(y - cy) - (y1 - y0) / 2 + corner;
        const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
        return edge(outside + std::min(std::max(qx, qy), 0.0f) - corner);
    };
}

// A thick line segment with round ends.
inline auto stroke(float ax, float ay, float bx, float by, float thickness) {
    return [=](float x, float y) {
        const float dx = bx - ax, dy = by - ay;
        const float t =
            std::clamp(((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy), 0.0f, 1.0f);
        return edge(std::hypot(x - ax - t * dx, y - ay - t * dy) - thickness / 2);
    };
}

// Inside the polygon, softened by sampling each pixel 4x4 times.
inline auto polygon(std::vector<std::pair<float, float>> corners) {
    return [corners = std::move(corners)](float x, float y) {
        int inside = 0;
        for (int sy = 0; sy < 4; ++sy) {
            for (int sx = 0; sx < 4; ++sx) {
                const float px = x - 0.5f + (sx + 0.5f) / 4, py = y - 0.5f + (sy + 0.5f) / 4;
                bool in = false;
                for (std::size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
                    const auto [xi, yi] = corners[i];
                    const auto [xj, yj] = corners[j];
                    if ((yi > py) != (yj > py) && px < (xj - xi) * (py - yi) / (yj - yi) + xi) {
                        in = !in;
                    }
                }
                inside += in ? 1 : 0;
            }
        }
        return static_cast<float>(inside) / 16.0f;
    };
}

// A five-pointed star, one point straight up (turned by `turn` radians).
inline auto star(float cx, float cy, float outer, float inner, float turn = 0.0f) {
    std::vector<std::pair<float, float>> corners;
    for (int i = 0; i < 10; ++i) {
        const float angle = turn - 1.5708f + 3.14159f * static_cast<float>(i) / 5;
        const float r = i % 2 ? inner : outer;
        corners.emplace_back(cx + r * std::cos(angle), cy + r * std::sin(angle));
    }
    return polygon(std::move(corners));
}

inline auto box(float x0, float y0, float x1, float y1) {
    return polygon({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}});
}

// The band between an outer shape and an inner one inside it.
template <class A, class B>
inline auto between(A outer, B inner) {
    return [=](float x, float y) {
        return std::clamp(outer(x, y), 0.0f, 1.0f) - std::clamp(inner(x, y), 0.0f, 1.0f);
    };
}

// Where both shapes cover.
template <class A, class B>
inline auto within(A shape, B mask) {
    return [=](float x, float y) { return std::min(shape(x, y), mask(x, y)); };
}

}  // namespace pictures
