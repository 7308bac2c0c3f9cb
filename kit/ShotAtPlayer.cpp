/*
 * Resolves an enemy's shot as a single ray from the muzzle towards the player's chest, bent by
 * random stray.
 */
#include "kit/ShotAtPlayer.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/physics/PhysicsSpace.h"
#include "kit/PlayerHealth.h"
#include "kit/TopMost.h"

namespace kit {

namespace {
constexpr float chest_height = 1.2f;
}

glm::vec3 chest_of(const engine::SceneObject& player) {
    return player.transform().position() + glm::vec3(0.0f, chest_height, 0.0f);
}

void shoot_at_player(engine::PhysicsSpace& space, engine::Random& random,
                     const engine::SceneObject& player, const EnemyShot& shot) {
    const glm::vec3 aim = glm::normalize(chest_of(player) - shot.from);
    const float stray = std::tan(glm::radians(shot.spread_degrees));
    // The stray is relative to an aim of length 1: 3 degrees give about 0.052 either way on each
    // axis.
    const glm::vec3 jitter{random.range(-stray, stray), random.range(-stray, stray),
                           random.range(-stray, stray)};
    const auto hit = space.ray_cast(shot.from, aim + jitter, shot.range, shot.mask);
    if (!hit) return;
    // PlayerHealth sits on the player's root, while the collider hit may belong to a child.
    if (auto* health = top_most(*hit->object).get<PlayerHealth>()) {
        health->take_damage(shot.damage);
    }
}

}  // namespace kit
