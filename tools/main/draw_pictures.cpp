// Draws the game's pictures from nothing: the crosshair, blood splashes for the pain overlay,
// the faces of the mute and auto-shoot buttons, and the game's icon.
// usage: tamberlo_draw_pictures OUTPUT_FOLDER

#include <stb_image_write.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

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
float edge(float distance) {
    return 0.5f - distance;
}

auto disc(float cx, float cy, float radius) {
    return [=](float x, float y) { return edge(std::hypot(x - cx, y - cy) - radius); };
}

auto ring(float cx, float cy, float radius, float thickness) {
    return [=](float x, float y) {
        return edge(std::abs(std::hypot(x - cx, y - cy) - radius) - thickness / 2);
    };
}

auto rounded_box(float x0, float y0, float x1, float y1, float corner) {
    return [=](float x, float y) {
        const float cx = (x0 + x1) / 2, cy = (y0 + y1) / 2;
        const float qx = std::abs(x - cx) - (x1 - x0) / 2 + corner;
        const float qy = std::abs(y - cy) - (y1 - y0) / 2 + corner;
        const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
        return edge(outside + std::min(std::max(qx, qy), 0.0f) - corner);
    };
}

// A thick line segment with round ends.
auto stroke(float ax, float ay, float bx, float by, float thickness) {
    return [=](float x, float y) {
        const float dx = bx - ax, dy = by - ay;
        const float t =
            std::clamp(((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy), 0.0f, 1.0f);
        return edge(std::hypot(x - ax - t * dx, y - ay - t * dy) - thickness / 2);
    };
}

float hash(int n) {
    const float x = std::sin(static_cast<float>(n) * 12.9898f) * 43758.5453f;
    return x - std::floor(x);
}

// Four arms with a gap at the centre and a dot, white so the game can tint it red.
void crosshair(const std::filesystem::path& out) {
    Canvas c(64, 64);
    const Rgba shadow{0, 0, 0, 0.55f}, white{1, 1, 1, 1};
    for (const Rgba& colour : {shadow, white}) {
        const float w = colour.a < 1 ? 7.0f : 4.0f;
        c.paint(stroke(32, 4, 32, 22, w), colour);
        c.paint(stroke(32, 42, 32, 60, w), colour);
        c.paint(stroke(4, 32, 22, 32, w), colour);
        c.paint(stroke(42, 32, 60, 32, w), colour);
        c.paint(disc(32, 32, colour.a < 1 ? 4.5f : 3.0f), colour);
    }
    c.save(out / "crosshair.png");
}

// Blood splashes: a blot with drops flung from it, darker at the heart.
void blood(const std::filesystem::path& out, int take) {
    Canvas c(512, 288);
    const Rgba deep{0.45f, 0.0f, 0.0f, 0.85f}, wet{0.7f, 0.02f, 0.02f, 0.75f};
    const float cx = 120.0f + 270.0f * hash(take * 7), cy = 70.0f + 150.0f * hash(take * 11);
    for (int i = 0; i < 40; ++i) {
        const float angle = 6.2832f * hash(take * 100 + i);
        const float reach = 20.0f + 150.0f * hash(take * 200 + i) * hash(take * 300 + i);
        const float size = 4.0f + 22.0f * hash(take * 400 + i) * (1.0f - reach / 190.0f);
        c.paint(disc(cx + std::cos(angle) * reach, cy + std::sin(angle) * reach * 0.7f, size), wet);
    }
    c.paint(disc(cx, cy, 46), deep);
    c.save(out / ("blood_" + std::to_string(take) + ".png"));
}

// A button face: rounded, lit from above, with a symbol drawn by `symbol` on its left.
void button_face(const std::filesystem::path& file, Rgba top, Rgba bottom,
                 const std::function<void(Canvas&)>& symbol) {
    Canvas c(200, 70);
    const auto outer = rounded_box(1, 1, 199, 69, 14);
    const auto inner = rounded_box(3, 3, 197, 67, 12);
    c.paint(outer, [&](float t) {
        return Rgba{top.r + (bottom.r - top.r) * t, top.g + (bottom.g - top.g) * t,
                    top.b + (bottom.b - top.b) * t, 1};
    });
    // A light rim along the edge.
    c.paint([&](float x, float y) { return outer(x, y) - inner(x, y); }, {1, 1, 1, 0.35f});
    symbol(c);
    c.save(file);
}

void speaker(Canvas& c, bool with_waves) {
    const Rgba white{1, 1, 1, 0.95f};
    c.paint(rounded_box(18, 28, 30, 42, 2), white);
    c.paint(
        [](float x, float y) {
            // The cone widens from the box to the right.
            const float t = (x - 28) / 14;
            if (t < 0 || t > 1) return 0.0f;
            return edge(std::abs(y - 35) - (7 + 9 * t));
        },
        white);
    if (with_waves) {
        for (float r : {20.0f, 28.0f}) {
            c.paint([=](float x, float y) { return x > 44 ? ring(34, 35, r, 3.5f)(x, y) : 0.0f; },
                    white);
        }
    } else {
        c.paint(stroke(48, 26, 62, 44, 4), {1, 0.35f, 0.3f, 1});
        c.paint(stroke(48, 44, 62, 26, 4), {1, 0.35f, 0.3f, 1});
    }
}

void target(Canvas& c, Rgba colour) {
    c.paint(ring(36, 35, 16, 4), colour);
    c.paint(disc(36, 35, 4), colour);
    c.paint(stroke(36, 12, 36, 22, 4), colour);
    c.paint(stroke(36, 48, 36, 58, 4), colour);
    c.paint(stroke(13, 35, 23, 35, 4), colour);
    c.paint(stroke(49, 35, 59, 35, 4), colour);
}

// The game's icon: a gold sight over a field-green badge.
void icon(const std::filesystem::path& out) {
    Canvas c(256, 256);
    c.paint(rounded_box(8, 8, 248, 248, 48), {0.16f, 0.24f, 0.12f, 1});
    c.paint(rounded_box(20, 20, 236, 236, 38), {0.24f, 0.34f, 0.17f, 1});
    const Rgba gold{0.98f, 0.75f, 0.2f, 1};
    c.paint(ring(128, 128, 70, 16), gold);
    c.paint(disc(128, 128, 12), {0.9f, 0.15f, 0.1f, 1});
    c.paint(stroke(128, 34, 128, 86, 14), gold);
    c.paint(stroke(128, 170, 128, 222, 14), gold);
    c.paint(stroke(34, 128, 86, 128, 14), gold);
    c.paint(stroke(170, 128, 222, 128, 14), gold);
    c.save(out / "tamberlo_icon.png");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: tamberlo_draw_pictures OUTPUT_FOLDER\n");
        return 2;
    }
    const std::filesystem::path out = argv[1];
    std::filesystem::create_directories(out);
    crosshair(out);
    for (int take = 1; take <= 3; ++take) blood(out, take);
    const Rgba green_top{0.3f, 0.6f, 0.3f, 1}, green_bottom{0.15f, 0.38f, 0.16f, 1};
    const Rgba grey_top{0.45f, 0.45f, 0.47f, 1}, grey_bottom{0.25f, 0.25f, 0.27f, 1};
    for (const char* name : {"music_button", "sound_button"}) {
        button_face(out / (std::string(name) + "_on.png"), green_top, green_bottom,
                    [](Canvas& c) { speaker(c, true); });
        button_face(out / (std::string(name) + "_off.png"), grey_top, grey_bottom,
                    [](Canvas& c) { speaker(c, false); });
    }
    button_face(out / "auto_shoot_on.png", {0.85f, 0.45f, 0.15f, 1}, {0.6f, 0.25f, 0.08f, 1},
                [](Canvas& c) {
                    target(c, {1, 1, 1, 1});
                });
    button_face(out / "auto_shoot_off.png", grey_top, grey_bottom, [](Canvas& c) {
        target(c, {0.8f, 0.8f, 0.8f, 1});
    });
    icon(out);
    return 0;
}
