/*
 * Builds the look shared by canvas widgets and the immediate-mode GUI: shaded button faces and
 * shadowed text. Text is sized and wrapped in drawable pixels, turned into a texture by the text
 * painter, then scaled back to canvas units and placed in its rectangle as two quads.
 * `pixels_per_unit` is a divisor there, so it must be above zero.
 */
#include "engine/render/LabelPainting.h"

#include <algorithm>
#include <cmath>

namespace engine::render {

namespace {

constexpr float button_corner = 10.0f;

Color with_alpha(Color c, float alpha) {
    c.a *= alpha;
    return c;
}

// One sign serves twice: the text painter gets it for the lines within the picture, and
// paint_lettering() uses it to place the picture in the box.
int alignment_sign(TextAlignment alignment) {
    return alignment == TextAlignment::left ? -1 : alignment == TextAlignment::right ? 1 : 0;
}

}  // namespace

Color shade(Color c, float factor) {
    return {std::min(c.r * factor, 1.0f), std::min(c.g * factor, 1.0f),
            std::min(c.b * factor, 1.0f), c.a};
}

FlatQuad button_face(const ScreenRect& rect, Color color, bool usable, bool hovered) {
    if (!usable) color = shade(with_alpha(color, 0.6f), 0.6f);
    // An unusable button ignores the mouse. For a usable one, a channel of 0.5 becomes 0.625 when
    // hovered, then 0.75 at the top and 0.5 at the bottom.
    if (hovered && usable) color = shade(color, 1.25f);
    FlatQuad quad;
    quad.rect = rect;
    quad.top = shade(color, 1.2f);
    quad.bottom = shade(color, 0.8f);
    quad.corner_radius = button_corner;
    return quad;
}

void paint_lettering(FlatPainter& flat, TextPainter& text, const std::string& words,
                     const ScreenRect& rect, const Lettering& lettering, float pixels_per_unit,
                     const FlatTurn& turn) {
    if (words.empty() || lettering.color.a <= 0.0f) return;
    const int alignment = alignment_sign(lettering.alignment);
    int pixel_size = std::max(
        1,
        static_cast<int>(std::lround(static_cast<float>(lettering.font_size) * pixels_per_unit)));
    int wrap = std::max(1, static_cast<int>(rect.width * pixels_per_unit));
    // A single word too wide for its box is made smaller rather than broken.
    if (words.find(' ') == std::string::npos) {
        const int room = wrap * 9 / 10;
        const int wide = text.width_of(words, pixel_size);
        // Scales by the measured excess. With a box 200 pixels wide the room is 180, so a word
        // measuring 240 at size 28 drops to 28 * 180 / 240 = 21. Multiplying before dividing keeps
        // the integer result from falling to zero.
        if (wide > room) pixel_size = std::max(1, pixel_size * room / wide);
        wrap = 0;
    }
    const TextPicture picture = text.picture(words, pixel_size, wrap, alignment);
    if (!picture.texture) return;
    const glm::vec2 size = glm::vec2(picture.size) / pixels_per_unit;
    const float x = alignment < 0   ? rect.x
                    : alignment > 0 ? rect.x + rect.width - size.x
                                    : rect.x + (rect.width - size.x) / 2;
    const float y = rect.y + (rect.height - size.y) / 2;
    FlatQuad quad;
    quad.texture = picture.texture;
    quad.turn = turn;
    // Pictures of text are rows from the bottom like the rest; a soft shadow keeps light text
    // readable on light ground.
    quad.rect = {x + 1.5f, y - 1.5f, size.x, size.y};
    // The shadow goes first, so the letters cover it, and its alpha follows the text's so that
    // both fade together.
    quad.top = quad.bottom = Color{0, 0, 0, 0.45f * lettering.color.a};
    flat.quad(quad);
    quad.rect = {x, y, size.x, size.y};
    quad.top = quad.bottom = lettering.color;
    flat.quad(quad);
}

}  // namespace engine::render
