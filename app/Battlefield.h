#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/World.h"

namespace app {

// What a player can tell of a fight from the screen and the radar: where the living enemies
// are, and whether one stands in plain view of the eye. Shared by both ways of fighting.
struct Sighting {
    engine::SceneObject* enemy = nullptr;
    // The middle of the enemy's body, where a player aims.
    glm::vec3 aim_point{0.0f};
    float distance = 0;
    bool visible = false;
};

engine::SceneObject* find_player(engine::World& world);
// The player's view; nullptr without a player.
engine::SceneObject* find_eye(engine::World& world);
// Every enemy on the radar: those not yet dead.
std::vector<engine::SceneObject*> living_enemies(engine::World& world);
glm::vec3 aim_point_of(engine::SceneObject& enemy);
// Whether a clear line runs from the eye to the enemy's body.
Sighting sight_of(engine::World& world, const glm::vec3& eye, engine::SceneObject& enemy);

// Angles between two directions: turned about the vertical (positive to the left of `facing`,
// as look_right turns the other way), and the height of a direction above the horizon, both in
// degrees.
float degrees_between_on_ground(const glm::vec3& facing, const glm::vec3& wanted);
float elevation_degrees(const glm::vec3& direction);

// The same vector with its height taken out.
glm::vec3 flattened(glm::vec3 v);

// Two opposite directions held as one axis: both at once cancel out.
float axis_of(bool positive, bool negative);
// Lets go of every control.
void release_controls(engine::World& world);

}  // namespace app
