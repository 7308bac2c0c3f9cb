#pragma once

#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/World.h"

namespace app {

// Places a player on foot can make for, found by trying the ground around them: a spot out of
// the enemies' sight to reload or patch up behind, and the next spot to walk to on the way to
// the fight. Both walk the ground with the player's own body, so a wall stops them as it
// stops the player. Asked only now and then, never every frame.

// The nearest spot a few steps away where none of the enemies' eyes sees the player's head.
std::optional<glm::vec3> cover_from(engine::World& world, const glm::vec3& feet,
                                    const std::vector<glm::vec3>& enemy_eyes);

// Where to walk next, a few seconds away, along the open direction closest to the bearing
// (a direction on the ground); nothing when every way is walled off. `not_towards`, when set,
// is a direction that just led nowhere.
std::optional<glm::vec3> waypoint_towards(engine::World& world, const glm::vec3& feet,
                                          const glm::vec3& bearing,
                                          std::optional<glm::vec3> not_towards = std::nullopt);

// The eye of a soldier standing with their feet here.
glm::vec3 eye_above(const glm::vec3& feet);

}  // namespace app
