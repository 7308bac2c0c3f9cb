#pragma once

#include "engine/render/FlatPainter.h"
#include "engine/render/TextPainter.h"
#include "engine/ui/ImmediateGui.h"

namespace engine::render {

// Paints what the immediate-mode GUI was given in the last frame, above every canvas, in the
// order it was declared: boxes as dark panels with their title along the top, labels as
// lettering, buttons with the canvas buttons' faces. The button under the mouse shows lighter.
// Its texts are kept from frame to frame by the canvas painter's turn at the text painter.
class GuiPainter {
public:
    GuiPainter(FlatPainter& flat, TextPainter& text) : flat_(flat), text_(text) {}

    void paint(const ImmediateGui& gui, float pixels_per_unit, const GuiItem* hovered = nullptr);

private:
    void paint_item(const GuiItem& item, bool hovered);

    FlatPainter& flat_;
    TextPainter& text_;
    float pixels_per_unit_ = 1.0f;
};

}  // namespace engine::render
