/*
 * Swells a button and lets it shrink back in a smooth cycle, measured from the scale it had at
 * creation, which must be stored before any frame runs.
 */
#include "menus/ButtonPulse.h"

#include <cmath>
#include <numbers>

#include "engine/core/World.h"

ENGINE_DESCRIBE(ButtonPulse) {
    t.field(ENGINE_NAMED(enabled))
        .field(ENGINE_NAMED(pulse_growth))
        .field(ENGINE_NAMED(pulse_rate))
        .operation(ENGINE_NAMED(set_enabled));
}

void ButtonPulse::created() {
    rest_scale_ = object().transform().local_scale();
}

void ButtonPulse::frame() {
    if (!enabled) return;
    phase_ = std::fmod(phase_ + world().clock().unscaled_step() * pulse_rate, 1.0f);
    // Swell is 0 at phase 0, 1 at 0.5 and 0 again at 1; a growth of 0.08 thus peaks at 1.08 times
    // the rest scale.
    const float swell = 0.5f * (1.0f - std::cos(2.0f * std::numbers::pi_v<float> * phase_));
    object().transform().set_local_scale(rest_scale_ * (1.0f + pulse_growth * swell));
}

void ButtonPulse::set_enabled(bool on) {
    enabled = on;
    if (on) return;
    phase_ = 0.0f;
    object().transform().set_local_scale(rest_scale_);
}
