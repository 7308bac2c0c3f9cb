#pragma once

#include <glm/glm.hpp>

#include "engine/core/Reflection.h"

namespace engine {

// The interface is laid out on a reference canvas of this size; the renderer scales it to the
// window. Coordinates run from the bottom-left corner, x to the right and y up.
inline constexpr float reference_width = 1280.0f;
inline constexpr float reference_height = 720.0f;

struct ScreenRect {
    float x = 0, y = 0, width = 0, height = 0;
    bool contains(glm::vec2 point) const {
        return point.x >= x && point.x <= x + width && point.y >= y && point.y <= y + height;
    }
    glm::vec2 center() const { return {x + width / 2, y + height / 2}; }
};

// Where a widget sits inside its parent's rectangle: anchors as fractions of the parent, the
// widget's own pivot as a fraction of itself, an offset from the anchors to the pivot, and a size
// added to the anchors' span (so stretched anchors with size 0 fill the span exactly).
//
// The transforms of the widget and of every object above it move what they hold on the canvas:
// the local position's x and y shift it by that many canvas pixels, and the local scale's x and
// y scale it about the object's pivot (for an object without a rectangle, about the pivot of
// the rectangle it stands in), so a panel that slides or pops up carries its widgets along and
// is touched where it is shown.
class RectArea : public Component {
public:
    ENGINE_DESCRIBED(RectArea)

    glm::vec2 anchor_min{0.5f, 0.5f};
    glm::vec2 anchor_max{0.5f, 0.5f};
    glm::vec2 pivot{0.5f, 0.5f};
    glm::vec2 offset{0.0f, 0.0f};
    glm::vec2 size{100.0f, 100.0f};

    // Fills the parent's rectangle.
    RectArea& stretch();
    RectArea& place(glm::vec2 centre_offset, glm::vec2 widget_size);

    // On the reference canvas, where it is shown; a widget without a RectArea parent is placed on
    // the whole canvas.
    ScreenRect screen_rect() const;
    // Where the anchors alone put it, before any transform moves it.
    ScreenRect layout_rect() const;
};

}  // namespace engine
