// Draws the game's pictures from nothing: the crosshair, blood splashes for the pain overlay,
// the faces of the mute and auto-shoot buttons, the coin, the rate and more-games icons, a flag
// for every language file, the game's icon, and the pictures of rewards and store items.
// usage: tamberlo_draw_pictures OUTPUT_FOLDER LANGUAGES_FOLDER

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "tools/main/PictureCanvas.h"
#include "tools/main/RewardPictures.h"

namespace {

using namespace pictures;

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
    draw_reward_pictures(out);
    return 0;
}
