/*
 * Works out widget rectangles on the reference canvas in two stages. layout_rect resolves the
 * anchors against the nearest RectArea above, recursing up to the whole canvas; screen_rect then
 * applies the transforms from the object up to its root. Scaling pivots come from layout
 * rectangles, not from ones already moved. Nothing is cached, so each call reads the current
 * fields and transforms.
 */
#include "engine/ui/RectArea.h"

namespace engine {

namespace {

const RectArea* area_above(const SceneObject& object) {
    for (const SceneObject* above = object.parent(); above; above = above->parent()) {
        if (const auto* area = above->get<RectArea>()) return area;
    }
    return nullptr;
}

// The point an object's transform scales about, in the canvas the anchors lay out.
glm::vec2 pivot_point_of(const SceneObject& object) {
    const RectArea* area = object.get<RectArea>();
    if (!area) area = area_above(object);
    if (!area) return {reference_width / 2, reference_height / 2};
    const ScreenRect laid = area->layout_rect();
    return glm::vec2(laid.x, laid.y) + area->pivot * glm::vec2(laid.width, laid.height);
}

// A rectangle as the object's transform moves it.
ScreenRect shown_through(const SceneObject& object, const ScreenRect& rect) {
    const Transform& transform = object.transform();
    const glm::vec2 scale(transform.local_scale());
    const glm::vec2 shift(transform.local_position());
    if (scale == glm::vec2(1.0f) && shift == glm::vec2(0.0f)) return rect;
    const glm::vec2 pivot = pivot_point_of(object);
    // On one axis, a rectangle from 600 to 680 with pivot 640, scale 2 and shift 10 becomes 570 to
    // 730.
    const glm::vec2 a = pivot + (glm::vec2(rect.x, rect.y) - pivot) * scale + shift;
    const glm::vec2 b =
        pivot + (glm::vec2(rect.x + rect.width, rect.y + rect.height) - pivot) * scale + shift;
    // A negative scale swaps the corners; sorting them keeps the size from turning negative, which
    // contains relies on.
    const glm::vec2 low = glm::min(a, b);
    const glm::vec2 high = glm::max(a, b);
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

}  // namespace

ENGINE_DESCRIBE(RectArea) {
    t.field(ENGINE_NAMED(anchor_min))
        .field(ENGINE_NAMED(anchor_max))
        .field(ENGINE_NAMED(pivot))
        .field(ENGINE_NAMED(offset))
        .field(ENGINE_NAMED(size));
}

// The pivot stays as it was: with no offset or added size it does not alter the layout, but
// scaling still happens about it.
RectArea& RectArea::stretch() {
    anchor_min = {0, 0};
    anchor_max = {1, 1};
    offset = {0, 0};
    size = {0, 0};
    return *this;
}

RectArea& RectArea::place(glm::vec2 centre_offset, glm::vec2 widget_size) {
    anchor_min = anchor_max = pivot = {0.5f, 0.5f};
    offset = centre_offset;
    size = widget_size;
    return *this;
}

ScreenRect RectArea::layout_rect() const {
    ScreenRect parent{0, 0, reference_width, reference_height};
    if (const RectArea* above = area_above(object())) parent = above->layout_rect();
    const glm::vec2 origin{parent.x, parent.y};
    const glm::vec2 extent{parent.width, parent.height};
    const glm::vec2 span_min = origin + anchor_min * extent;
    const glm::vec2 span_max = origin + anchor_max * extent;
    const glm::vec2 own_size = (span_max - span_min) + size;
    // With the default fields on the whole canvas, the span collapses to (640, 360), the size is
    // 100 by 100 and the corner lands at (590, 310).
    const glm::vec2 pivot_point = span_min + (span_max - span_min) * pivot + offset;
    const glm::vec2 corner = pivot_point - pivot * own_size;
    return {corner.x, corner.y, own_size.x, own_size.y};
}

ScreenRect RectArea::screen_rect() const {
    ScreenRect rect = layout_rect();
    for (const SceneObject* mover = &object(); mover; mover = mover->parent()) {
        rect = shown_through(*mover, rect);
    }
    return rect;
}

}  // namespace engine
