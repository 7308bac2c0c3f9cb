#include "engine/ui/RectArea.h"

namespace engine {

ENGINE_DESCRIBE(RectArea) {
    t.field(ENGINE_NAMED(anchor_min))
        .field(ENGINE_NAMED(anchor_max))
        .field(ENGINE_NAMED(pivot))
        .field(ENGINE_NAMED(offset))
        .field(ENGINE_NAMED(size));
}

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

ScreenRect RectArea::screen_rect() const {
    ScreenRect parent{0, 0, reference_width, reference_height};
    for (SceneObject* above = object().parent(); above; above = above->parent()) {
        if (auto* area = above->get<RectArea>()) {
            parent = area->screen_rect();
            break;
        }
    }
    const glm::vec2 origin{parent.x, parent.y};
    const glm::vec2 extent{parent.width, parent.height};
    const glm::vec2 span_min = origin + anchor_min * extent;
    const glm::vec2 span_max = origin + anchor_max * extent;
    const glm::vec2 own_size = (span_max - span_min) + size;
    const glm::vec2 pivot_point = span_min + (span_max - span_min) * pivot + offset;
    const glm::vec2 corner = pivot_point - pivot * own_size;
    return {corner.x, corner.y, own_size.x, own_size.y};
}

}  // namespace engine
