// Draws the game's pictures from nothing: the crosshair, blood splashes for the pain overlay,
// the faces of the mute and auto-shoot buttons, the coin, the rate and more-games icons, a flag
// for every language file, and the game's icon.
// usage: tamberlo_draw_pictures OUTPUT_FOLDER LANGUAGES_FOLDER

#include <stb_image_write.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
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

// Inside the polygon, softened by sampling each pixel 4x4 times.
auto polygon(std::vector<std::pair<float, float>> corners) {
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
auto star(float cx, float cy, float outer, float inner, float turn = 0.0f) {
    std::vector<std::pair<float, float>> corners;
    for (int i = 0; i < 10; ++i) {
        const float angle = turn - 1.5708f + 3.14159f * static_cast<float>(i) / 5;
        const float r = i % 2 ? inner : outer;
        corners.emplace_back(cx + r * std::cos(angle), cy + r * std::sin(angle));
    }
    return polygon(std::move(corners));
}

auto box(float x0, float y0, float x1, float y1) {
    return polygon({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}});
}

// The band between an outer shape and an inner one inside it.
template <class A, class B>
auto between(A outer, B inner) {
    return [=](float x, float y) {
        return std::clamp(outer(x, y), 0.0f, 1.0f) - std::clamp(inner(x, y), 0.0f, 1.0f);
    };
}

// Where both shapes cover.
template <class A, class B>
auto within(A shape, B mask) {
    return [=](float x, float y) { return std::min(shape(x, y), mask(x, y)); };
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
    c.paint(between(outer, inner), {1, 1, 1, 0.35f});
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

// A gold coin: a rim, a face lit from the top left, and a star struck in it.
void coin(const std::filesystem::path& out) {
    Canvas c(128, 128);
    c.paint(disc(64, 64, 62), {0.62f, 0.42f, 0.08f, 1});
    c.paint(disc(64, 64, 54), [](float t) {
        return Rgba{1.0f - 0.12f * t, 0.84f - 0.2f * t, 0.3f - 0.15f * t, 1};
    });
    c.paint(ring(64, 64, 48, 3), {0.75f, 0.52f, 0.1f, 1});
    c.paint(star(66, 67, 30, 12), {0.68f, 0.45f, 0.06f, 0.9f});
    c.paint(star(64, 64, 30, 12), {1.0f, 0.93f, 0.55f, 1});
    c.save(out / "coin.png");
}

// The rate button's face: five gold stars.
void rate_us(const std::filesystem::path& out) {
    Canvas c(320, 120);
    for (int i = 0; i < 5; ++i) {
        const float x = 40.0f + 60.0f * static_cast<float>(i);
        c.paint(star(x + 2, 63, 27, 11), {0, 0, 0, 0.35f});
        c.paint(star(x, 60, 27, 11), [](float t) {
            return Rgba{1.0f, 0.9f - 0.25f * t, 0.3f - 0.2f * t, 1};
        });
    }
    c.save(out / "rate_us.png");
}

// The more-games face: three game tiles, each with a symbol of its own.
void more_games(const std::filesystem::path& out) {
    Canvas c(320, 120);
    const Rgba tiles[] = {{0.9f, 0.35f, 0.3f, 1}, {0.3f, 0.55f, 0.95f, 1}, {0.95f, 0.75f, 0.2f, 1}};
    const Rgba white{1, 1, 1, 0.95f};
    for (int i = 0; i < 3; ++i) {
        const float x = 60.0f + 100.0f * static_cast<float>(i);
        c.paint(rounded_box(x - 40, 20, x + 40, 100, 16), tiles[i]);
        c.paint(rounded_box(x - 40, 20, x + 40, 60, 16), {1, 1, 1, 0.15f});
    }
    c.paint(polygon({{45, 40}, {85, 60}, {45, 80}}), white);
    c.paint(ring(160, 60, 20, 8), white);
    c.paint(star(260, 62, 26, 11), white);
    c.save(out / "more_games.png");
}

// A flag button's face: the flag with rounded corners, and a dark band along its foot where
// the language's name is written.
using FlagField = std::function<void(Canvas&, const std::function<float(float, float)>& mask)>;

constexpr float flag_w = 256, flag_h = 144;

void flag(const std::filesystem::path& out, const std::string& stem, const FlagField& field) {
    Canvas c(static_cast<int>(flag_w), static_cast<int>(flag_h));
    const auto mask = rounded_box(2, 2, flag_w - 2, flag_h - 2, 14);
    field(c, mask);
    c.paint(within(box(0, flag_h - 44, flag_w, flag_h), mask), {0.03f, 0.04f, 0.05f, 0.62f});
    c.paint(between(mask, rounded_box(5, 5, flag_w - 5, flag_h - 5, 11)), {1, 1, 1, 0.5f});
    c.save(out / ("flag_" + stem + ".png"));
}

// Stripes across the flag, top to bottom, in the shares given.
FlagField stripes(std::vector<std::pair<Rgba, float>> bands, bool upright = false) {
    return [=](Canvas& c, const auto& mask) {
        float from = 0;
        for (const auto& [colour, share] : bands) {
            const float to = from + share;
            const auto band = upright ? box(from * flag_w, 0, to * flag_w, flag_h)
                                      : box(0, from * flag_h, flag_w, to * flag_h);
            c.paint(within(band, mask), colour);
            from = to;
        }
    };
}

// Our own drawings of each language's flag or emblem, by the stem of its file; a language
// without one gets a globe.
FlagField flag_field(const std::string& stem) {
    const Rgba white{0.97f, 0.97f, 0.97f, 1}, red{0.8f, 0.1f, 0.15f, 1};
    const Rgba blue{0.1f, 0.25f, 0.6f, 1}, green{0.05f, 0.45f, 0.2f, 1};
    const Rgba gold{0.98f, 0.78f, 0.1f, 1}, black{0.05f, 0.05f, 0.05f, 1};
    if (stem == "english") {
        return [=](Canvas& c, const auto& mask) {
            c.paint(mask, white);
            c.paint(within(box(flag_w / 2 - 14, 0, flag_w / 2 + 14, flag_h), mask), red);
            c.paint(within(box(0, flag_h / 2 - 14, flag_w, flag_h / 2 + 14), mask), red);
        };
    }
    if (stem == "spanish") return stripes({{red, 0.25f}, {gold, 0.5f}, {red, 0.25f}});
    if (stem == "french") return stripes({{blue, 1 / 3.f}, {white, 1 / 3.f}, {red, 1 / 3.f}}, true);
    if (stem == "german") return stripes({{black, 1 / 3.f}, {red, 1 / 3.f}, {gold, 1 / 3.f}});
    if (stem == "russian") return stripes({{white, 1 / 3.f}, {blue, 1 / 3.f}, {red, 1 / 3.f}});
    if (stem == "arabic") {
        // The colours shared across the Arabic-speaking world: three bands and a wedge.
        return [=](Canvas& c, const auto& mask) {
            stripes({{black, 1 / 3.f}, {white, 1 / 3.f}, {green, 1 / 3.f}})(c, mask);
            c.paint(within(polygon({{0, 0}, {flag_w * 0.4f, flag_h / 2}, {0, flag_h}}), mask), red);
        };
    }
    if (stem == "portuguese") {
        return [=](Canvas& c, const auto& mask) {
            stripes({{green, 0.4f}, {red, 0.6f}}, true)(c, mask);
            c.paint(ring(flag_w * 0.4f, flag_h * 0.42f, 26, 7), gold);
            c.paint(rounded_box(flag_w * 0.4f - 12, flag_h * 0.42f - 14, flag_w * 0.4f + 12,
                                flag_h * 0.42f + 16, 6),
                    white);
        };
    }
    if (stem == "turkish") {
        return [=](Canvas& c, const auto& mask) {
            c.paint(mask, red);
            const float cy = flag_h * 0.42f;
            c.paint(
                [=](float x, float y) {
                    return std::min(disc(96, cy, 36)(x, y), 1.0f - disc(106, cy, 29)(x, y));
                },
                white);
            c.paint(star(150, cy, 17, 7, -0.3f), white);
        };
    }
    return [=](Canvas& c, const auto& mask) {
        c.paint(mask, blue);
        c.paint(ring(flag_w / 2, flag_h * 0.42f, 36, 5), white);
        c.paint(ring(flag_w / 2, flag_h * 0.42f, 20, 4), white);
        c.paint(box(flag_w / 2 - 2, flag_h * 0.42f - 36, flag_w / 2 + 2, flag_h * 0.42f + 36),
                white);
        c.paint(box(flag_w / 2 - 36, flag_h * 0.42f - 2, flag_w / 2 + 36, flag_h * 0.42f + 2),
                white);
    };
}

void flags(const std::filesystem::path& out, const std::filesystem::path& languages) {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(languages, error)) {
        if (entry.path().extension() != ".xml") continue;
        const std::string stem = entry.path().stem().string();
        flag(out, stem, flag_field(stem));
    }
    if (error) std::fprintf(stderr, "no language flags: %s\n", error.message().c_str());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: tamberlo_draw_pictures OUTPUT_FOLDER LANGUAGES_FOLDER\n");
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
    coin(out);
    rate_us(out);
    more_games(out);
    flags(out, argv[2]);
    icon(out);
    return 0;
}
