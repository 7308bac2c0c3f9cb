/*
 * Sums frame steps in doubles; a held frame leaves the scaled time, last step and frame count as
 * they were.
 */
#include "engine/core/Clock.h"

namespace engine {

void Clock::advance(float unscaled_step) {
    unscaled_step_ = unscaled_step;
    unscaled_time_ += unscaled_step;
    scaled_time_ += static_cast<double>(unscaled_step) * time_scale_;
    ++frame_count_;
}

void Clock::pass_held(float unscaled_step) {
    unscaled_time_ += unscaled_step;
}

}  // namespace engine
