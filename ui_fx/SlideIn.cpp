/*
 * Moves a panel from a displaced start back to its resting place. created records the resting
 * local position, begin_slide displaces the panel and zeroes incrementStep, and frame eases it
 * back until that progress reaches 1.
 */
#include "ui_fx/SlideIn.h"

#include <algorithm>

#include "engine/core/World.h"
#include "ui_fx/Reveal.h"

void SlideIn::created() {
    thisTransform = &object();
    targetToReach = object().transform().local_position();
}

void SlideIn::started() {
    first_time = false;
    begin_slide();
}

void SlideIn::activated() {
    if (first_time) return;
    begin_slide();
}

void SlideIn::begin_slide() {
    once = false;
    set_all_active(next_obj, false);
    // Without the jump the progress is not reset either, so a finished slide stays finished.
    if (!QuickSlideOnEnable) return;
    engine::Transform& transform = object().transform();
    transform.set_position(transform.position() + transform.rotation() * quickSlideDistance);
    incrementStep = 0.0f;
}

void SlideIn::frame() {
    if (holds_still()) return;
    // Comes before the end test, so a step that leaps past 1 still reveals the objects.
    if (incrementStep >= reveal_at && !once) {
        once = true;
        set_all_active(next_obj, true);
    }
    if (incrementStep >= 1.0f) return;
    const engine::Clock& clock = world().clock();
    if (clock.time_scale() <= stopped_clock) {
        incrementStep += paused_step;
        ease_by(incrementStep);
    }
    ease_by(curve.evaluate(incrementStep));
    incrementStep += speed * clock.scaled_step();
}

void SlideIn::ease_by(float fraction) {
    engine::Transform& transform = object().transform();
    const glm::vec3 at = transform.local_position();
    // The fraction is of the distance left: from -200 towards 0, two calls with 0.5 give -100,
    // then -50.
    transform.set_local_position(at + (targetToReach - at) * std::clamp(fraction, 0.0f, 1.0f));
}

void SlideIn::set_defined_pos() {
    object().transform().set_position(targetToReach);
}
