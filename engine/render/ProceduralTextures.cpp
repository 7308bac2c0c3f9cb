/*
 * Paints square surface pictures from code alone, with no image files. A name picks a shader
 * function that maps a point (u, v) of the unit square to a colour, and paint() runs it for every
 * pixel, on several threads where the platform has them. Most shaders layer tiling noise over flat
 * colours and drawn shapes. Nothing random is involved: seeds are fixed, so a name and size give
 * the same picture each time. Shaders run at once on different rows and so must not change shared
 * state.
 */
#include "engine/render/ProceduralTextures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <thread>
#include <vector>

#include <glm/glm.hpp>

namespace engine::render {

namespace {

// A hash of a lattice point, 0..1.
float lattice(int x, int y, int period, std::uint32_t seed) {
    // C++'s remainder keeps the sign, so the period is added back: with a period of 4, -1 becomes
    // 3. Wrapping before hashing is what makes opposite edges agree.
    x = ((x % period) + period) % period;
    y = ((y % period) + period) % period;
    std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u +
                      static_cast<std::uint32_t>(y) * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    // The low 16 bits divided by 65535 reach both 0 and 1. The unsigned products above may
    // overflow, which simply wraps.
    return static_cast<float>((h ^ (h >> 16)) & 0xffffu) / 65535.0f;
}

// Smooth value noise that repeats every `period` cells, so a texture made of it tiles.
float value_noise(float x, float y, int period, std::uint32_t seed) {
    const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
    const float fx = x - static_cast<float>(x0), fy = y - static_cast<float>(y0);
    // This curve is flat at both ends, so slopes meet at cell borders and the grid does not show
    // as creases.
    const float sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
    const float a = lattice(x0, y0, period, seed), b = lattice(x0 + 1, y0, period, seed);
    const float c = lattice(x0, y0 + 1, period, seed), d = lattice(x0 + 1, y0 + 1, period, seed);
    return glm::mix(glm::mix(a, b, sx), glm::mix(c, d, sx), sy);
}

// Several octaves of noise over the unit square (u, v in 0..1), 0..1.
float fractal(float u, float v, int base_period, std::uint32_t seed, int octaves = 4) {
    float sum = 0, weight = 0.5f, total = 0;
    int period = base_period;
    for (int i = 0; i < octaves; ++i) {
        // Frequency and period double together, so each octave still repeats across the unit
        // square. A base of 4 gives cells of 4, 8, 16 and 32, each with its own seed so the layers
        // do not line up.
        sum += weight * value_noise(u * period, v * period, period, seed + i);
        total += weight;
        weight *= 0.5f;
        period *= 2;
    }
    // Four octaves weigh 0.5 + 0.25 + 0.125 + 0.0625 = 0.9375; dividing by that sum restores the
    // full 0..1 range for any octave count above zero.
    return sum / total;
}

using Shader = std::function<glm::vec3(float u, float v)>;

// Every `step`th row from `first`.
void paint_rows(Picture& picture, const Shader& shader, int first, int step) {
    const int size = picture.width;
    for (int y = first; y < size; y += step) {
        for (int x = 0; x < size; ++x) {
            // Samples pixel centres, so u and v never reach 0 or 1 exactly. The clamp matters
            // because brightness factors above 1 could otherwise push a channel past what a byte
            // holds.
            const glm::vec3 c = glm::clamp(shader((x + 0.5f) / static_cast<float>(size),
                                                  (y + 0.5f) / static_cast<float>(size)),
                                           glm::vec3(0), glm::vec3(1));
            auto* out = &picture.pixels[(static_cast<std::size_t>(y) * size + x) * 4];
            out[0] = static_cast<std::uint8_t>(c.r * 255);
            out[1] = static_cast<std::uint8_t>(c.g * 255);
            out[2] = static_cast<std::uint8_t>(c.b * 255);
            out[3] = 255;
        }
    }
}

// Rows are shared among the processor's cores: the first frame waits for every surface.
Picture paint(int size, const Shader& shader) {
    Picture picture{size, size,
                    std::vector<std::uint8_t>(static_cast<std::size_t>(size) * size * 4)};
#ifdef __EMSCRIPTEN__
    // A page without cross-origin isolation has no threads: the rows are painted in turn.
    paint_rows(picture, shader, 0, 1);
    return picture;
#else
    // hardware_concurrency() may return 0 when the count is unknown; the clamp turns that into one
    // painter.
    const int painters = static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, 8u));
    std::vector<std::thread> rows;
    for (int first = 0; first < painters; ++first) {
        // `first` is copied because the loop changes it while threads run; the rest is shared by
        // reference and outlives them thanks to the joins below. With 4 painters, number 1 takes
        // rows 1, 5, 9 and so on, so no two write the same pixel and no lock is needed.
        rows.emplace_back([&, first] { paint_rows(picture, shader, first, painters); });
    }
    for (std::thread& painter : rows) painter.join();
    return picture;
#endif
}

glm::vec3 grass(float u, float v) {
    const float patches = fractal(u, v, 4, 11);
    const float blades = fractal(u, v, 32, 12, 2);
    const glm::vec3 green =
        glm::mix(glm::vec3(0.24f, 0.36f, 0.13f), glm::vec3(0.42f, 0.5f, 0.2f), patches);
    const glm::vec3 dry{0.5f, 0.45f, 0.28f};
    // Dry colour starts where the patch noise passes 0.62 and is complete at 0.8; at 0.71 the mix
    // is half and half. The fine noise then varies brightness from 0.8 to 1.2.
    return glm::mix(green, dry, glm::smoothstep(0.62f, 0.8f, patches)) * (0.8f + 0.4f * blades);
}

glm::vec3 dirt(float u, float v) {
    const float n = fractal(u, v, 8, 21);
    return glm::mix(glm::vec3(0.38f, 0.3f, 0.22f), glm::vec3(0.55f, 0.46f, 0.34f), n) *
           (0.85f + 0.3f * fractal(u, v, 64, 22, 2));
}

// One bay of a house front: plaster around a shuttered window.
glm::vec3 plaster(float u, float v) {
    const float stain = fractal(u, v, 4, 31);
    const glm::vec3 wall =
        glm::mix(glm::vec3(0.86f, 0.8f, 0.68f), glm::vec3(0.72f, 0.64f, 0.52f), stain) *
        (0.92f + 0.16f * fractal(u, v, 64, 32, 2));
    const bool in_frame = u > 0.3f && u < 0.7f && v > 0.3f && v < 0.78f;
    const bool in_glass = u > 0.34f && u < 0.66f && v > 0.35f && v < 0.74f;
    // The glass lies inside the frame's rectangle, so it must be tested first or the frame would
    // cover it.
    if (in_glass) {
        const bool bar = std::abs(u - 0.5f) < 0.012f || std::abs(v - 0.55f) < 0.012f;
        return bar ? glm::vec3(0.35f, 0.25f, 0.18f)
                   : glm::mix(glm::vec3(0.12f, 0.16f, 0.2f), glm::vec3(0.3f, 0.38f, 0.45f), v);
    }
    if (in_frame) return glm::vec3(0.42f, 0.3f, 0.2f);
    // A sill under the window and a shadow line at the floor.
    if (u > 0.27f && u < 0.73f && v > 0.26f && v < 0.3f) return glm::vec3(0.6f, 0.58f, 0.55f);
    if (v < 0.03f) return wall * 0.75f;
    return wall;
}

glm::vec3 roof(float u, float v) {
    const float n = fractal(u, v, 8, 41);
    // A seam runs up the middle of each of eight strips, the first around u = 0.0625, where u * 8
    // has a fraction of 0.5.
    const float seam = std::abs(std::fmod(u * 8.0f, 1.0f) - 0.5f) < 0.04f ? 0.8f : 1.0f;
    return glm::mix(glm::vec3(0.42f, 0.4f, 0.38f), glm::vec3(0.55f, 0.52f, 0.48f), n) * seam;
}

// Blocks in courses, each a little different, with dark mortar between.
glm::vec3 stone(float u, float v) {
    constexpr float courses = 4.0f, blocks = 2.0f;
    const float row = std::floor(v * courses);
    // Odd courses slide by half a block so the upright joints do not line up. At u = 0.9 in course
    // 1 this gives 2.3: block 2, three tenths of the way across.
    const float shifted = u * blocks + (static_cast<int>(row) % 2 == 1 ? 0.5f : 0.0f);
    const float fu = std::fmod(shifted, 1.0f), fv = std::fmod(v * courses, 1.0f);
    // One hash per block gives the whole block a single tint. The period of 1000 is far above the
    // block and course numbers used, so none of them wrap.
    const float block =
        lattice(static_cast<int>(std::floor(shifted)), static_cast<int>(row), 1000, 51);
    // The limits differ because blocks are half the texture wide but a quarter high: 0.03 / 2 and
    // 0.06 / 4 are both 0.015, so joints are equally thick both ways.
    const bool mortar = fu < 0.03f || fu > 0.97f || fv < 0.06f || fv > 0.94f;
    const glm::vec3 face =
        glm::mix(glm::vec3(0.5f, 0.48f, 0.44f), glm::vec3(0.66f, 0.62f, 0.55f), block) *
        (0.85f + 0.3f * fractal(u, v, 32, 52, 3));
    return mortar ? glm::vec3(0.3f, 0.28f, 0.26f) : face;
}

// Planks inside a frame, with grain along them.
glm::vec3 crate(float u, float v) {
    // Shrinking u to a quarter stretches the noise sideways, which makes it read as grain along
    // the planks.
    const float grain = fractal(u * 0.25f, v, 16, 61, 3);
    const glm::vec3 wood =
        glm::mix(glm::vec3(0.45f, 0.3f, 0.15f), glm::vec3(0.66f, 0.47f, 0.25f), grain);
    const bool frame = u < 0.1f || u > 0.9f || v < 0.1f || v > 0.9f;
    const bool brace = std::abs(u - v) < 0.07f;
    const bool gap = std::abs(std::fmod(v * 4.0f, 1.0f)) < 0.03f;
    // Frame and diagonal brace come before the gaps, so the dark lines between planks stop where
    // these lie on top.
    if (frame || brace) return wood * 1.12f;
    return gap ? wood * 0.45f : wood * 0.85f;
}

glm::vec3 camo(float u, float v) {
    const float a = fractal(u, v, 4, 71), b = fractal(u, v, 6, 72);
    glm::vec3 c{0.33f, 0.36f, 0.24f};
    if (a > 0.55f) c = {0.23f, 0.26f, 0.17f};
    // Tested second, so the light blotches win where both noises are high.
    if (b > 0.6f) c = {0.45f, 0.41f, 0.3f};
    return c * (0.9f + 0.2f * fractal(u, v, 64, 73, 2));
}

glm::vec3 skin(float u, float v) {
    return glm::vec3(0.78f, 0.6f, 0.47f) * (0.92f + 0.12f * fractal(u, v, 8, 81));
}

glm::vec3 metal(float u, float v) {
    // A tenth of the frequency along u draws the noise out into long streaks, like brushing.
    return glm::vec3(0.2f, 0.21f, 0.23f) * (0.85f + 0.3f * fractal(u * 0.1f, v, 32, 91, 3));
}

glm::vec3 concrete(float u, float v) {
    return glm::vec3(0.6f, 0.6f, 0.58f) * (0.8f + 0.3f * fractal(u, v, 16, 95, 5));
}

// Bright at the middle and gone at the rim, smoothly: a light seen through haze.
glm::vec3 glow(float u, float v) {
    // Falls to 0 at distance 0.5, the middle of each edge, and the clamp holds the corners at
    // black. At u = 0.75, v = 0.5 it is 0.5, and the curve below keeps it at 0.5.
    const float near = std::clamp(1.0f - 2.0f * std::hypot(u - 0.5f, v - 0.5f), 0.0f, 1.0f);
    return glm::vec3(near * near * (3 - 2 * near));
}

// Pairs a name with a plain function pointer, which lets the table below be constexpr.
struct Entry {
    std::string_view name;
    glm::vec3 (*shader)(float, float);
};

// The size is written out, so a new surface needs the count raised as well; both the lookup and
// the list of names read this table.
constexpr std::array<Entry, 11> entries{{
    {"grass", grass},
    {"dirt", dirt},
    {"plaster", plaster},
    {"roof", roof},
    {"stone", stone},
    {"crate", crate},
    {"camo", camo},
    {"skin", skin},
    {"metal", metal},
    {"concrete", concrete},
    {"glow", glow},
}};

}  // namespace

Picture procedural_texture(std::string_view name, int size) {
    for (const Entry& entry : entries) {
        if (entry.name == name) return paint(size, entry.shader);
    }
    // An unknown name is not an error: it gives a plain mid-grey picture, 127 in each colour
    // channel.
    return paint(size, [](float, float) { return glm::vec3(0.5f); });
}

std::vector<std::string_view> procedural_texture_names() {
    std::vector<std::string_view> names;
    // The views point at string literals, so they stay valid after the vector is gone.
    for (const Entry& entry : entries) names.push_back(entry.name);
    return names;
}

}  // namespace engine::render
