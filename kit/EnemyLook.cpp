/*
 * Works out the values an enemy is drawn with from its transforms, health and AI. refresh() copies
 * the poses and passes the position to walk(), which turns ground covered into a stride. Speed is
 * the distance since the last refresh() over one frame's scaled step, so it holds only with one
 * refresh() a frame.
 */
#include "kit/EnemyLook.h"

#include <algorithm>
#include <cmath>

#include "engine/core/World.h"
#include "kit/EnemyAI.h"
#include "kit/EnemyHealth.h"

namespace kit {

namespace {

constexpr double muzzle_flash_seconds = 0.06;
// Stride radians per metre walked.
constexpr float stride_per_metre = 3.2f;

}  // namespace

ENGINE_DESCRIBE(EnemyLook) {}

void EnemyLook::walk(const glm::vec3& feet_now) {
    const float moved =
        walked_before_ ? glm::length(glm::vec2(feet_now.x - feet.x, feet_now.z - feet.z)) : 0.0f;
    walked_before_ = true;
    feet = feet_now;
    // A jump of a metre or more is a placement, not a step.
    if (moved < 1.0f) stride_phase_ += moved * stride_per_metre;
    const float step = world().clock().scaled_step();
    if (step > 0.0f) {
        // Full swing comes at 3 m/s, and each call closes a fifth of the gap: from rest, 0.2, then
        // 0.36. The check above avoids dividing by zero while time stands still.
        stride_speed_ = glm::mix(stride_speed_, std::min(moved / step / 3.0f, 1.0f), 0.2f);
    }
}

void EnemyLook::refresh() {
    const engine::SceneObject* body = object().find_child("body");
    const engine::SceneObject* skull = object().find_child("head");
    if (body) trunk = body->transform().to_world();
    if (skull) head = skull->transform().to_world();
    walk(object().transform().position());
    const auto* health = sibling<EnemyHealth>();
    const auto* mind = sibling<EnemyAI>();
    const bool dead = health && health->is_dead;
    stride_swing = dead ? 0.0f : std::sin(stride_phase_) * 0.55f * stride_speed_;
    shadow = !dead;
    aiming = mind && mind->isenemyfound && mind->IsAllowToAttack && !dead;
    const double since_shot =
        world().clock().scaled_time_precise() - (mind ? mind->last_shot_time() : 0.0);
    muzzle_flash = mind && mind->last_shot_time() >= 0.0 && since_shot < muzzle_flash_seconds;
}

}  // namespace kit
