#pragma once

#include <glm/glm.hpp>

#include "engine/core/Random.h"

namespace app {

// How a person's thumb brings the view onto a target. A new target is met with a quick flick
// that lands off by a share of the turn; the error then settles, while the hand never holds
// quite still; and the view turns no faster than a thumb drags. Angles are in degrees, yaw
// positive to the left and pitch positive upwards, as the view sees them.
class HumanAim {
public:
    // How long the flick's error takes to shrink to about a third.
    static constexpr float settle_seconds = 0.45f;
    // The hand's unsteadiness: how far it strays and how quickly it drifts.
    static constexpr float wander_degrees = 0.8f;
    static constexpr float wander_seconds = 0.35f;
    // The view trails the hand by this long, and never turns faster than this.
    static constexpr float lag_seconds = 0.1f;
    static constexpr float fastest_turn = 110.0f;

    explicit HumanAim(engine::Random& random) : random_(random) {}

    // How well the hand does today: 1 is as above, more is slower to settle, less steady and
    // slower to turn.
    void set_form(float form) { form_ = form; }

    // A new target, this far from where the view looks.
    void flick(const glm::vec2& turn);
    // Moves the hand on by a step of game time; answers the look axes (right, up) that turn
    // the view, given how far the view is off the spot wanted and how many degrees a look axis
    // of 1 turns in one frame.
    glm::vec2 follow(const glm::vec2& off_target, float step, float degrees_per_frame);
    // Where the hand means the view to be, beside the spot wanted.
    glm::vec2 error() const { return flick_ + wander_; }

private:
    float normal();

    engine::Random& random_;
    glm::vec2 flick_{0.0f};
    glm::vec2 wander_{0.0f};
    float form_ = 1.0f;
};

}  // namespace app
