/*
 * Turns hits into lost hit points and, on the hit that reaches zero, turns the enemy into a
 * falling corpse. The hit points held at creation are the full amount that take_hit() measures
 * percentages against. The wave system found on activation is told of the death from go_limp(),
 * which take_hit() reaches only while is_dead is unset.
 */
#include "kit/EnemyHealth.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/World.h"
#include "engine/physics/RigidBody.h"
#include "kit/EnemyAI.h"
#include "kit/MissionHooks.h"
#include "kit/TopMost.h"
#include "kit/VehicleAI.h"

namespace kit {
namespace {

constexpr float body_mass = 70.0f;
// A corpse starts off balance so that it topples instead of standing on its feet.
constexpr float topple_degrees = 12.0f;

// The world pose is read before the change of parent and written back after it, so the part stays
// where it was; scale is not restored.
void keep_world_pose(engine::SceneObject& part, engine::SceneObject& new_parent) {
    const glm::vec3 position = part.transform().position();
    const glm::quat rotation = part.transform().rotation();
    part.set_parent(&new_parent);
    part.transform().set_position(position);
    part.transform().set_rotation(rotation);
}

}  // namespace

ENGINE_DESCRIBE(EnemyHealth) {
    t.field(ENGINE_NAMED(hit_points))
        .field(ENGINE_NAMED(is_dead))
        .field(ENGINE_NAMED(corpse_seconds))
        .sends(mission_messages::change_health, engine::own_object)
        .sends(mission_messages::head_shot, engine::tag_in(&EnemyHealth::hud_tag));
}

void EnemyHealth::created() {
    full_hit_points_ = hit_points;
}

void EnemyHealth::activated() {
    wave_system_ = world().find_with_tag(wave_system_tag);
}

void EnemyHealth::take_hit(float damage, bool on_head) {
    if (is_dead || !std::isfinite(damage) || damage <= 0.0f) return;
    // With 100 full, a head hit of 30 costs 75 and reports 25. The report is rounded, so 0.4 left
    // is sent as 0 while the enemy still lives.
    hit_points = std::max(0.0f, hit_points - (on_head ? damage * head_shot_factor : damage));
    const float left = full_hit_points_ > 0.0f ? 100.0f * hit_points / full_hit_points_ : 0.0f;
    send(&object(), mission_messages::change_health, static_cast<int>(std::lround(left)));
    if (hit_points > 0.0f) return;
    // A head shot is a kill by a hit to the head: an enemy hit in the head twice, or in the head
    // and then killed in the body, counts once or not at all.
    if (on_head) {
        send(world().find_with_tag(hud_tag), mission_messages::head_shot);
    }
    go_limp();
}

void EnemyHealth::go_limp() {
    // Set first, so that a further hit arriving during the steps below is turned away by
    // take_hit().
    is_dead = true;
    hit_points = 0.0f;
    if (auto* mind = sibling<EnemyAI>()) mind->stop();
    engine::SceneObject* body = object().find_child("body");
    if (body) {
        // Under the body, the head falls along with it.
        if (engine::SceneObject* head = object().find_child("head")) keep_world_pose(*head, *body);
        const float lean = world().random().range(0.0f, 360.0f);
        const glm::vec3 axis{std::cos(glm::radians(lean)), 0.0f, std::sin(glm::radians(lean))};
        // Multiplying from the left tilts the body about a level world axis, whichever way it
        // faces, and random lean varies the direction of the fall.
        body->transform().set_rotation(glm::angleAxis(glm::radians(topple_degrees), axis) *
                                       body->transform().rotation());
        body->add<engine::RigidBody>().mass = body_mass;
    }
    if (auto* waves = find_hook<EnemyDeathHandler>(wave_system_.get())) {
        if (const auto* vehicle = sibling<VehicleAI>()) {
            waves->VehicleDestroyed(vehicle->kind);
        } else {
            waves->EnemyDiedNew();
        }
    }
    call_after(corpse_seconds, [this] { object().destroy(); });
}

EnemyHealth* enemy_of(engine::SceneObject& part) {
    return top_most(part).get<EnemyHealth>();
}

}  // namespace kit
