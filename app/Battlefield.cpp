/*
 * Answers questions about the fight from the world's tags, physics and transforms, and keeps no
 * state of its own. A caller finds the eye, lists the living enemies and asks for a sighting of
 * each, then turns directions into angles to steer by. The angle helpers work on plain vectors and
 * need no world.
 */
#include "app/Battlefield.h"

#include <cmath>

#include "contracts/GameTags.h"
#include "engine/input/Input.h"
#include "engine/physics/Layers.h"
#include "engine/physics/PhysicsSpace.h"
#include "kit/EnemyHealth.h"
#include "kit/TopMost.h"
#include "kit/Weapon.h"

namespace app {

engine::SceneObject* find_player(engine::World& world) {
    return world.find_with_tag(tags::Player);
}

engine::SceneObject* find_eye(engine::World& world) {
    engine::SceneObject* player = find_player(world);
    return player ? player->find_child("camera") : nullptr;
}

std::vector<engine::SceneObject*> living_enemies(engine::World& world) {
    std::vector<engine::SceneObject*> living;
    for (engine::SceneObject* enemy : world.find_all_with_tag(tags::Flesh)) {
        const auto* health = enemy->get<kit::EnemyHealth>();
        if (health && !health->is_dead) living.push_back(enemy);
    }
    return living;
}

glm::vec3 aim_point_of(engine::SceneObject& enemy) {
    engine::SceneObject* body = enemy.find_child("body");
    // An enemy without a child named "body" is aimed at by its own position.
    return (body ? body : &enemy)->transform().position();
}

Sighting sight_of(engine::World& world, const glm::vec3& eye, engine::SceneObject& enemy) {
    Sighting seen{&enemy, aim_point_of(enemy), 0, false};
    seen.distance = glm::distance(eye, seen.aim_point);
    // The ray runs one unit past the aim point and leaves out the player's layer, so the player's
    // own colliders cannot block the view.
    const auto hit = world.service<engine::PhysicsSpace>().ray_cast(
        eye, seen.aim_point - eye, seen.distance + 1.0f, engine::mask_without(kit::player_layer));
    // Another enemy or a wall in front gives a different top-most object, and a ray that hits
    // nothing also leaves the enemy unseen.
    seen.visible = hit && &kit::top_most(*hit->object) == &enemy;
    return seen;
}

float degrees_between_on_ground(const glm::vec3& facing, const glm::vec3& wanted) {
    // Facing (0, 0, 1) and wanting (1, 0, 0) gives cross 1 and dot 0, so +90 degrees. Using atan2
    // on both keeps the sign and the full half-turn either way, and the lengths need not be 1.
    const float cross = facing.z * wanted.x - facing.x * wanted.z;
    const float dot = facing.x * wanted.x + facing.z * wanted.z;
    return glm::degrees(std::atan2(cross, dot));
}

float elevation_degrees(const glm::vec3& direction) {
    return glm::degrees(std::atan2(direction.y, std::hypot(direction.x, direction.z)));
}

glm::vec3 flattened(glm::vec3 v) {
    v.y = 0.0f;
    return v;
}

float axis_of(bool positive, bool negative) {
    return (positive ? 1.0f : 0.0f) - (negative ? 1.0f : 0.0f);
}

void release_controls(engine::World& world) {
    for (engine::Action action : engine::all_actions) world.input().drive(action, 0.0f);
}

}  // namespace app
