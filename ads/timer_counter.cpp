/*
 * Counts down against a fixed end time instead of adding up frame times, so uneven frames cause no
 * drift. Activation sets that end time, and each frame works out afresh what is left and draws it.
 */
#include "ads/timer_counter.h"

#include <cmath>

#include "engine/app/AppFacts.h"
#include "engine/core/World.h"

ENGINE_DESCRIBE(timer_counter) {
    t.field(ENGINE_NAMED(total_time)).field(ENGINE_NAMED(counter_text));
}

void timer_counter::activated() {
    // In the development editor the badge goes at once, so nobody waits for it while working.
    max_time_ = world().app().platform() == engine::Platform::editor ? 0.0f : total_time;
    remaining_ = max_time_;
    end_time_ = now() + max_time_;
    fill_image_ = sibling<engine::Image>();
    if (!sibling<engine::Button>()) object().add<engine::Button>();
}

void timer_counter::frame() {
    // This tests the remainder left by the previous frame, so the frame that crosses 0 still draws
    // and the next one hides the object. A max_time_ of 0 skips the branch, and with it the
    // division by max_time_.
    if (remaining_ > 0.0f) {
        remaining_ = static_cast<float>(end_time_ - now());
        if (fill_image_) fill_image_->fill_amount = remaining_ / max_time_;
        if (counter_text) {
            counter_text->text = std::to_string(std::lround(std::fmod(remaining_, 60.0f)));
        }
        return;
    }
    object().set_active(false);
    remaining_ = max_time_;
}

void timer_counter::deactivated() {
    remaining_ = max_time_;
}

double timer_counter::now() const {
    return world().clock().unscaled_time_precise();
}
