#include "app/HumanAim.h"

#include <algorithm>
#include <cmath>

namespace app {

namespace {
// A flick lands off by about this share of the turn, plus a little whatever the turn.
constexpr float flick_share = 0.12f;
constexpr float flick_floor_degrees = 1.0f;
}  // namespace

// Three uniform draws make a bell curve of mean 0 and spread 1, close enough for a hand.
float HumanAim::normal() {
    return 2.0f * (random_.value() + random_.value() + random_.value() - 1.5f);
}

void HumanAim::flick(const glm::vec2& turn) {
    const float size = (flick_share * glm::length(turn) + flick_floor_degrees) * form_;
    flick_ = glm::vec2(normal(), normal()) * size;
}

glm::vec2 HumanAim::follow(const glm::vec2& off_target, float step, float degrees_per_frame) {
    if (step <= 0.0f || degrees_per_frame <= 0.0f) return glm::vec2(0.0f);
    flick_ *= std::exp(-step / (settle_seconds * form_));
    // The wander drifts back towards the middle as it strays, and is pushed about at random.
    const float kick = wander_degrees * form_ * std::sqrt(2.0f * step / wander_seconds);
    wander_ += -wander_ * (step / wander_seconds) + glm::vec2(normal(), normal()) * kick;
    glm::vec2 turn = (off_target + error()) * std::min(1.0f, step / lag_seconds);
    const float most = fastest_turn / form_ * step;
    if (glm::length(turn) > most) turn *= most / glm::length(turn);
    // The view turns right for a positive look_right, so a turn to the left is a negative axis.
    const glm::vec2 axes{-turn.x / degrees_per_frame, turn.y / degrees_per_frame};
    return glm::clamp(axes, glm::vec2(-1.0f), glm::vec2(1.0f));
}

}  // namespace app
