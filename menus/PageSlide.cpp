/*
 * Each trigger puts the background at its full offset, and frame() eases it back to the position
 * recorded in created(). A start_offset_ of 0 means no slide is running.
 */
#include "menus/PageSlide.h"

#include <algorithm>

#include "engine/core/World.h"

ENGINE_DESCRIBE(PageSlide) {
    t.field(ENGINE_NAMED(slide_distance))
        .field(ENGINE_NAMED(slide_seconds))
        .operation(ENGINE_NAMED(set_trigger));
}

void PageSlide::created() {
    rest_position_ = object().transform().local_position();
}

void PageSlide::frame() {
    if (start_offset_ == 0.0f) return;
    elapsed_ += world().clock().unscaled_step();
    const float left =
        slide_seconds > 0.0f ? 1.0f - std::min(1.0f, elapsed_ / slide_seconds) : 0.0f;
    // Squaring slows the arrival: with 400 pixels over 0.25 seconds, the offset after 0.125
    // seconds is 400 * 0.5 * 0.5 = 100.
    place(start_offset_ * left * left);
    if (left == 0.0f) start_offset_ = 0.0f;
}

void PageSlide::set_trigger(const std::string& trigger) {
    if (trigger != "next" && trigger != "pre") return;
    last_trigger_ = trigger;
    start_offset_ = trigger == "next" ? slide_distance : -slide_distance;
    elapsed_ = 0.0f;
    place(start_offset_);
}

// Measured from the rest position, not the current one, so a trigger in mid-slide adds no drift.
void PageSlide::place(float offset) {
    object().transform().set_local_position(rest_position_ + glm::vec3(offset, 0.0f, 0.0f));
}
