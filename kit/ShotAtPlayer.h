#pragma once

#include <cstdint>

#include <glm/glm.hpp>

#include "engine/core/SceneObject.h"

namespace engine {
class PhysicsSpace;
class Random;
}  // namespace engine

namespace kit {

// Where an enemy aims at the player: the chest.
glm::vec3 chest_of(const engine::SceneObject& player);

// What an enemy's shot is: where it leaves from, how far it may stray from the line to the
// player's chest, what it deals when it hits and how far it carries.
struct EnemyShot {
    glm::vec3 from{0.0f};
    float spread_degrees = 3.0f;
    float damage = 4.0f;
    float range = 60.0f;
    std::uint32_t mask = 0;
};

// Fires one shot at the player; the player's health takes the damage when the shot's line meets
// the player before anything else.
void shoot_at_player(engine::PhysicsSpace& space, engine::Random& random,
                     const engine::SceneObject& player, const EnemyShot& shot);

}  // namespace kit
