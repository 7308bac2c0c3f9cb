#pragma once

#include <cmath>
#include <deque>
#include <vector>

#include <glm/glm.hpp>

#include "engine/looks/Look.h"

namespace engine {

// Where a shot struck: a hole and a puff of dust on a wall, a red spray on an enemy.
struct ShotMark {
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f, 1.0f, 0.0f};
    bool on_enemy = false;
    // Scaled seconds of the game when it struck.
    double time = 0.0;
};

// A bomb going off: flash, fire, smoke and the scorch it leaves.
struct Blast {
    glm::vec3 point{0.0f};
    double time = 0.0;
    float size = 1.0f;
};

// A number in [0, 1) for piece `piece` of an effect, the same every time: where a strike's
// blasts fall and how each blast's flames and smoke spread.
inline float effect_scatter(int piece, int salt) {
    const float x = std::sin(static_cast<float>(piece * 127 + salt * 311)) * 43758.5453f;
    return x - std::floor(x);
}

// What the fight leaves behind, in the game's scaled time so that it stands still while paused.
// Marks and blasts fade after `lasting` seconds.
class MarksLook : public Look {
public:
    static constexpr double lasting = 12.0;

    std::deque<ShotMark> marks;
    std::vector<Blast> blasts;
    // When a shot last struck an enemy, for the hit marker round the crosshair.
    double last_enemy_hit = -100.0;
};

}  // namespace engine
