/*
 * Runs an enemy vehicle one frame at a time: find the player, test the line of sight from the gun,
 * move, then shoot if that test passed and next_shot_time_ has come. The two kinds differ in how
 * they move and where gun() lies, while sight and firing are shared. rounds_left_ and
 * next_shot_time_ carry a burst from frame to frame, so started() fills the first before any shot.
 */
#include "kit/VehicleAI.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

#include "engine/core/World.h"
#include "engine/physics/PhysicsSpace.h"
#include "kit/ApproachGrid.h"
#include "kit/EnemyAI.h"
#include "kit/EnemyHealth.h"
#include "kit/OneShot.h"
#include "kit/PlayerHealth.h"
#include "kit/ShotAtPlayer.h"
#include "kit/TopMost.h"

namespace kit {
namespace {

constexpr glm::vec3 up{0, 1, 0};
// The gun sits on the roof of a humvee and under the nose of a helicopter.
constexpr float humvee_gun_height = 2.2f;
constexpr float heli_gun_drop = 1.0f;
// Vehicles see and shoot through their own wave, as soldiers do.
constexpr std::uint32_t world_mask = engine::mask_without(EnemyAI::enemy_layer);
// The sweep of a humvee's drive is narrower than its hull, so that it squeezes through the
// gaps the soldiers' approach paths take.
constexpr float drive_radius = 0.8f;

glm::vec3 flat(glm::vec3 v) {
    v.y = 0.0f;
    return v;
}

}  // namespace

ENGINE_DESCRIBE(VehicleAI) {
    t.field(ENGINE_NAMED(IsAllowToAttack))
        .field(ENGINE_NAMED(sight_distance))
        .field(ENGINE_NAMED(attack_distance))
        .field(ENGINE_NAMED(speed))
        .field(ENGINE_NAMED(altitude))
        .field(ENGINE_NAMED(circle_radius))
        .field(ENGINE_NAMED(damage_per_shot))
        .field(ENGINE_NAMED(fire_rate))
        .field(ENGINE_NAMED(burst_size))
        .field(ENGINE_NAMED(burst_pause_seconds))
        .field(ENGINE_NAMED(spread_degrees))
        .field(ENGINE_NAMED(shot_sound))
        .field(ENGINE_NAMED(shot_volume))
        .field(ENGINE_NAMED(engine_sound))
        .field(ENGINE_NAMED(engine_volume));
}

// A helicopter takes to the air where it was placed; both are heard arriving.
void VehicleAI::started() {
    health_ = sibling<EnemyHealth>();
    rounds_left_ = burst_size;
    if (kind == VehicleKind::heli) {
        const glm::vec3 at = object().transform().position();
        // Placed at y 2 with an altitude of 14, it flies at y 16 from here on, since circle()
        // keeps the height it finds.
        object().transform().set_position({at.x, at.y + altitude, at.z});
    }
    play_one_shot(*this, engine_sound, engine_volume);
}

void VehicleAI::frame() {
    const float step = world().clock().scaled_step();
    if (step <= 0.0f || !IsAllowToAttack || (health_ && health_->is_dead)) return;
    engine::SceneObject* target = player();
    if (!target) return;
    // Tested once, before moving: drive() uses the answer to decide whether to stop, and the end
    // of the frame to decide whether to shoot.
    const bool in_sight = can_see(*target);
    if (kind == VehicleKind::heli) {
        circle(*target, step);
    } else {
        drive(*target, in_sight, step);
    }
    if (in_sight && world().clock().scaled_time_precise() >= next_shot_time_) fire(*target);
}

// Keeps the player it found until that object is gone or inactive, and fetches the health again
// with it so that the two match. A dead player counts as no target, which leaves the vehicle
// standing still.
engine::SceneObject* VehicleAI::player() {
    if (!player_ || !player_->active_in_hierarchy()) {
        player_ = world().find_with_tag(player_tag);
        player_health_ = player_ ? player_->get<PlayerHealth>() : nullptr;
    }
    return player_health_ && player_health_->is_dead() ? nullptr : player_.get();
}

engine::PhysicsSpace& VehicleAI::space() const {
    return world().service<engine::PhysicsSpace>();
}

glm::vec3 VehicleAI::gun() const {
    const glm::vec3 at = object().transform().position();
    return kind == VehicleKind::heli ? at - up * heli_gun_drop : at + up * humvee_gun_height;
}

// The first thing the ray meets must belong to the player, so a wall in between blocks the view.
// Comparing roots lets a hit on a child collider count, but needs the tagged player to be a root
// object itself.
bool VehicleAI::can_see(const engine::SceneObject& target) const {
    const glm::vec3 to_chest = chest_of(target) - gun();
    const float distance = glm::length(to_chest);
    if (distance > sight_distance) return false;
    const auto hit = space().ray_cast(gun(), to_chest, distance, world_mask);
    return hit && &top_most(*hit->object) == &target;
}

// Closes in round the obstacles until it has the player in its sights at fighting range.
void VehicleAI::drive(const engine::SceneObject& target, bool in_sight, float step) {
    const glm::vec3 position = object().transform().position();
    const glm::vec3 goal = target.transform().position();
    // At 20 units but behind a wall, the humvee keeps driving.
    if (in_sight && glm::length(flat(goal - position)) <= attack_distance) return;
    // The flag remembers a failed search too: without a grid the humvee looks once, then heads
    // straight for the player.
    if (!looked_for_grid_) {
        grid_ = world().find_component<ApproachGrid>();
        looked_for_grid_ = true;
    }
    const glm::vec3 spot = grid_ ? grid_->next_step(position, goal) : goal;
    const glm::vec3 heading = flat(spot - position);
    const float distance = glm::length(heading);
    if (distance < 1e-3f) return;
    const glm::vec3 wanted = heading / distance * std::min(speed * step, distance);
    // Leaves 0.05 between the bottom of the swept sphere and the object's base; only x and z of
    // the result are used.
    const glm::vec3 centre = position + up * (drive_radius + 0.05f);
    const glm::vec3 reached = space().slide_move(centre, wanted, drive_radius, world_mask);
    object().transform().set_position({reached.x, position.y, reached.z});
    object().transform().set_rotation(glm::quatLookAt(heading / distance, up));
}

// Flies round the player at its altitude, nose along the circle; far from its circle it first
// flies straight onto it.
void VehicleAI::circle(const engine::SceneObject& target, float step) {
    const float radius = std::max(circle_radius, 1.0f);
    const glm::vec3 centre = target.transform().position();
    const glm::vec3 at = object().transform().position();
    const glm::vec3 out = flat(at - centre);
    const float from_centre = glm::length(out);
    const float travel = speed * step;
    glm::vec3 next;
    // With radius 25, speed 5 and a step of 0.02, travel is 0.1: from 40 units out it flies 0.1
    // inwards, while from 25.05 it joins the circle and turns by 0.1 / 25 = 0.004 radians a frame.
    // Right above the player there is no outward direction, so +X stands in.
    if (std::abs(from_centre - radius) > travel || from_centre < 1e-3f) {
        const glm::vec3 onto = from_centre < 1e-3f ? glm::vec3(radius, 0, 0) : out / from_centre;
        const glm::vec3 heading = flat(centre + onto * radius - at);
        next = at + heading / std::max(glm::length(heading), 1e-3f) *
                        std::min(travel, glm::length(heading));
    } else {
        const float angle = std::atan2(out.z, out.x) + travel / radius;
        next = {centre.x + std::cos(angle) * radius, at.y, centre.z + std::sin(angle) * radius};
    }
    next.y = at.y;
    const glm::vec3 heading = flat(next - at);
    object().transform().set_position(next);
    if (glm::length(heading) > 1e-4f) {
        object().transform().set_rotation(glm::quatLookAt(glm::normalize(heading), up));
    }
}

void VehicleAI::fire(const engine::SceneObject& target) {
    const double now = world().clock().scaled_time_precise();
    // At 4 shots a second and 8 to a burst, shots fall 0.25 seconds apart; the eighth replaces
    // that wait with the 2.5 second pause and refills the count.
    next_shot_time_ = now + 1.0 / std::max(fire_rate, 0.01f);
    play_one_shot(*this, shot_sound, shot_volume);
    shoot_at_player(space(), world().random(), target,
                    {gun(), spread_degrees, damage_per_shot, sight_distance, world_mask});
    if (--rounds_left_ > 0) return;
    rounds_left_ = burst_size;
    next_shot_time_ = now + burst_pause_seconds;
}

}  // namespace kit
