/*
 * Turns pointer, wheel and key input into calls on the list's scroll component. One pointer at a
 * time is followed: a press over the list starts it, movement past the threshold makes it a drag,
 * and release ends it. The wheel and keys turn whole pages and are ignored during a drag.
 */
#include "menus/levelSelection_Scroll.h"

#include <cmath>

#include "engine/core/World.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/RectArea.h"
#include "menus/LevelSelectionScroll.h"

ENGINE_DESCRIBE(levelSelection_Scroll) {
    t.field(ENGINE_NAMED(scroll)).field(ENGINE_NAMED(drag_threshold));
}

void levelSelection_Scroll::frame() {
    // follow and the methods below it use `scroll` without a check of their own, so they rely on
    // this one.
    if (!scroll) return;
    for (const engine::PointerEvent& event : world().input().pointer_events()) follow(event);
    read_wheel_and_keys();
}

void levelSelection_Scroll::deactivated() {
    // A list hidden in mid-drag would not see the finger come up, so the drag is ended here and
    // the next press starts clean.
    if (dragging_ && scroll) scroll->release();
    finger_ = -1;
    dragging_ = false;
}

void levelSelection_Scroll::follow(const engine::PointerEvent& event) {
    switch (event.phase) {
        case engine::PointerPhase::down:
            if (finger_ < 0 && over_the_list(event.position)) begin(event);
            break;
        case engine::PointerPhase::moved:
            if (event.id == finger_) move(event.position);
            break;
        case engine::PointerPhase::up:
            if (event.id != finger_) break;
            // The last stretch up to the release point is applied before the drag ends, and may
            // itself be what turns the press into a drag.
            move(event.position);
            if (dragging_) scroll->release();
            finger_ = -1;
            dragging_ = false;
            break;
    }
}

void levelSelection_Scroll::begin(const engine::PointerEvent& event) {
    finger_ = event.id;
    dragging_ = false;
    pressed_at_ = last_ = event.position;
}

void levelSelection_Scroll::move(glm::vec2 position) {
    if (!dragging_) {
        // Only sideways distance counts, and it must exceed the threshold: pressed at 100 with a
        // threshold of 12, x = 112 is still a press and 113 a drag.
        if (std::abs(position.x - pressed_at_.x) <= drag_threshold) return;
        dragging_ = true;
        engine::take_over_pointer(world(), finger_);
    }
    // `last_` stays at the press point until the drag begins, so the first step covers the whole
    // distance, 13 in that case, and the list does not lag behind the finger.
    scroll->drag_by(position.x - last_.x);
    last_ = position;
}

void levelSelection_Scroll::read_wheel_and_keys() {
    const engine::Input& input = world().input();
    const float wheel = input.axis(engine::wheel_axis);
    // The wheel gives one page however far it turned, and the arrow keys add to it, so opposite
    // inputs in one frame cancel out.
    int pages = wheel < 0.0f ? 1 : wheel > 0.0f ? -1 : 0;
    if (input.key_pressed("right")) ++pages;
    if (input.key_pressed("left")) --pages;
    if (pages != 0 && !dragging_) scroll->scroll_pages(pages);
}

// Where the list rests, not where a drag has moved it, so a press is judged by the page's place.
bool levelSelection_Scroll::over_the_list(glm::vec2 point) const {
    const engine::SceneObject* content = scroll->content.get();
    const auto* area = content ? content->get<engine::RectArea>() : nullptr;
    return area && area->layout_rect().contains(point);
}
