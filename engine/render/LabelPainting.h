#pragma once

#include <string>

#include "engine/render/FlatPainter.h"
#include "engine/render/TextPainter.h"
#include "engine/ui/Widgets.h"

namespace engine::render {

// How a text is set in its rectangle.
struct Lettering {
    int font_size = 28;
    TextAlignment alignment = TextAlignment::center;
    Color color = colors::white;
};

// Paints a text in its rectangle on the reference canvas, as the canvas's labels and the
// immediate-mode GUI show them: broken into lines that fit the width, a single word too wide
// made smaller instead, centred from top to bottom, with a soft shadow. The text is made at
// `pixels_per_unit` so it stays sharp.
void paint_lettering(FlatPainter& flat, TextPainter& text, const std::string& words,
                     const ScreenRect& rect, const Lettering& lettering, float pixels_per_unit,
                     const FlatTurn& turn);

// The face of a button in `color`: rounded, lit from above, lighter under the mouse and greyed
// when it cannot be used.
FlatQuad button_face(const ScreenRect& rect, Color color, bool usable, bool hovered);

// The colour lighter (above 1) or darker (below 1), its alpha kept.
Color shade(Color color, float factor);

}  // namespace engine::render
