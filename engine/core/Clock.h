#pragma once

#include <cstdint>

namespace engine {

// The game's clocks. Every frame advances the unscaled clock by the frame's step and the scaled
// clock by the step times the global time scale; a time scale of 0 stops the game's clock while
// the interface keeps running on unscaled time.
class Clock {
public:
    static constexpr float headless_step = 1.0f / 60.0f;

    void advance(float unscaled_step);
    // A frame the device held the game through: only the unscaled clock moves on.
    void pass_held(float unscaled_step);

    float time_scale() const { return time_scale_; }
    void set_time_scale(float scale) { time_scale_ = scale < 0.0f ? 0.0f : scale; }

    float unscaled_step() const { return unscaled_step_; }
    float scaled_step() const { return unscaled_step_ * time_scale_; }
    float unscaled_time() const { return static_cast<float>(unscaled_time_); }
    float scaled_time() const { return static_cast<float>(scaled_time_); }
    double unscaled_time_precise() const { return unscaled_time_; }
    double scaled_time_precise() const { return scaled_time_; }
    std::uint64_t frame_count() const { return frame_count_; }

private:
    float time_scale_ = 1.0f;
    float unscaled_step_ = 0.0f;
    double unscaled_time_ = 0.0;
    double scaled_time_ = 0.0;
    std::uint64_t frame_count_ = 0;
};

}  // namespace engine
