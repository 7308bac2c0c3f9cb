#include "kit/EnemyAI.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/audio/AudioClip.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsSpace.h"
#include "kit/ApproachGrid.h"
#include "kit/OneShot.h"
#include "kit/PlayerHealth.h"
#include "kit/ShotAtPlayer.h"
#include "kit/TopMost.h"

namespace kit {
namespace {

constexpr glm::vec3 up{0, 1, 0};
// Close enough to a spot the enemy was heading for.
constexpr float arrival_distance = 0.5f;
// Enemies see, shoot and walk through their own kind's colliders: a squad never blocks itself,
// and an enemy's sweeps never catch on its own body.
constexpr std::uint32_t world_mask = engine::mask_without(EnemyAI::enemy_layer);
constexpr int cover_directions = 8;

float flat_distance(glm::vec3 a, glm::vec3 b) {
    // The points are passed by value, so flattening them changes only the copies.
    a.y = b.y = 0.0f;
    return glm::distance(a, b);
}

}  // namespace

ENGINE_DESCRIBE(EnemyAI) {
    t.field(ENGINE_NAMED(IsAllowToAttack))
        .field(ENGINE_NAMED(isenemyfound))
        .field(ENGINE_NAMED(sight_distance))
        .field(ENGINE_NAMED(attack_distance))
        .field(ENGINE_NAMED(run_speed))
        .field(ENGINE_NAMED(damage_per_shot))
        .field(ENGINE_NAMED(fire_rate))
        .field(ENGINE_NAMED(burst_size))
        .field(ENGINE_NAMED(reload_seconds))
        .field(ENGINE_NAMED(spread_degrees))
        .field(ENGINE_NAMED(shot_sound))
        .field(ENGINE_NAMED(shot_volume))
        .operation(ENGINE_NAMED(stop))
        .operation(ENGINE_NAMED(is_in_cover));
}

void EnemyAI::frame() {
    const float step = world().clock().scaled_step();
    if (stopped_ || step <= 0.0f) return;
    engine::SceneObject* target = player();
    if (!target) return;
    const bool in_sight = can_see(*target);
    if (in_sight) {
        isenemyfound = true;
        last_seen_ = target->transform().position();
    }
    // Held enemies stand their ground, alert but silent, until they are let loose.
    if (!IsAllowToAttack) return;
    if (isenemyfound) {
        engage(*target, in_sight, step);
    } else {
        approach(*target, step);
    }
}

void EnemyAI::stop() {
    // Dropping the cover spot as well makes is_in_cover() false for a stopped enemy.
    stopped_ = true;
    cover_spot_.reset();
}

// A hidden or dead player is no target. The look-up by tag walks the scene and the health's
// look-up the player's components, so both are kept.
engine::SceneObject* EnemyAI::player() {
    if (!player_ || !player_->active_in_hierarchy()) {
        player_ = world().find_with_tag(player_tag);
        player_health_ = player_ ? player_->get<PlayerHealth>() : nullptr;
    }
    return player_health_ && player_health_->is_dead() ? nullptr : player_.get();
}

// Every enemy asks the physics several times a frame; the world's look-up by type is kept.
engine::PhysicsSpace& EnemyAI::space() const {
    if (!space_) space_ = &world().service<engine::PhysicsSpace>();
    return *space_;
}

bool EnemyAI::can_see(const engine::SceneObject& target) const {
    const glm::vec3 to_chest = chest_of(target) - eye();
    const float distance = glm::length(to_chest);
    if (distance > sight_distance) return false;
    const auto hit = space().ray_cast(eye(), to_chest, distance, world_mask);
    return hit && &top_most(*hit->object) == &target;
}

void EnemyAI::engage(engine::SceneObject& target, bool in_sight, float step) {
    const double now = world().clock().scaled_time_precise();
    // During a reload the enemy neither shoots nor chases. The burst is refilled when the time is
    // up, whether or not the spot was reached.
    if (cover_spot_) {
        move_towards(*cover_spot_, step);
        if (now < reloaded_time_) return;
        cover_spot_.reset();
        rounds_left_ = burst_size;
    }
    const glm::vec3 position = object().transform().position();
    if (!in_sight) {
        approach(target, step);
        return;
    }
    if (flat_distance(position, target.transform().position()) > attack_distance) {
        // in_sight is true here, and frame() stores last_seen_ whenever it is, so the optional
        // holds a value.
        move_towards(*last_seen_, step);
        return;
    }
    face(target.transform().position());
    if (now >= next_shot_time_) shoot_at(target);
}

// The wave comes for the player: one out of sight walks to where the player is now. The grid is
// looked up once; the scene search is too dear to repeat every frame.
void EnemyAI::approach(const engine::SceneObject& target, float step) {
    if (!looked_for_grid_) {
        grid_ = world().find_component<ApproachGrid>();
        // Set even when no grid turns up, so a scene without one is searched only once.
        looked_for_grid_ = true;
    }
    const glm::vec3 goal = target.transform().position();
    move_towards(grid_ ? grid_->next_step(object().transform().position(), goal) : goal, step);
}

void EnemyAI::move_towards(const glm::vec3& spot, float step) {
    const glm::vec3 position = object().transform().position();
    glm::vec3 heading = spot - position;
    heading.y = 0.0f;
    const float distance = glm::length(heading);
    if (distance <= arrival_distance) return;
    const glm::vec3 wanted = heading / distance * std::min(run_speed * step, distance);
    const glm::vec3 centre = position + up * (body_radius + 0.05f);
    const glm::vec3 reached = space().slide_move(centre, wanted, body_radius, world_mask);
    object().transform().set_position({reached.x, position.y, reached.z});
    face(spot);
}

// The turn about the vertical that takes the enemy's forward (-Z) onto the flat heading, from
// the half-way vector between the two, without working out the angle.
void EnemyAI::face(const glm::vec3& spot) {
    const glm::vec3 heading = spot - object().transform().position();
    if (std::abs(heading.x) + std::abs(heading.z) < 1e-4f) return;
    const float flat = std::sqrt(heading.x * heading.x + heading.z * heading.z);
    const float x = heading.x / flat;
    const float z = heading.z / flat;
    const glm::quat turn = 1.0f - z > 1e-6f ? glm::normalize(glm::quat(1.0f - z, 0.0f, -x, 0.0f))
                                            : glm::quat(0.0f, 0.0f, 1.0f, 0.0f);
    object().transform().set_rotation(turn);
}

void EnemyAI::shoot_at(engine::SceneObject& target) {
    if (rounds_left_ < 0) rounds_left_ = burst_size;
    last_shot_time_ = world().clock().scaled_time_precise();
    next_shot_time_ = last_shot_time_ + 1.0 / std::max(fire_rate, 0.01f);
    play_one_shot(*this, shot_sound, heard_volume(target));
    shoot_at_player(space(), world().random(), target,
                    {eye(), spread_degrees, damage_per_shot, sight_distance, world_mask});
    if (--rounds_left_ <= 0) take_cover(target);
}

float EnemyAI::heard_volume(const engine::SceneObject& player) const {
    constexpr float faintest = 0.1f;
    const float distance =
        glm::distance(object().transform().position(), player.transform().position());
    // At half of sight_distance near is 0.5, so the volume is shot_volume times 0.1 + 0.9 * 0.5 =
    // 0.55.
    const float near = 1.0f - std::clamp(distance / std::max(sight_distance, 1.0f), 0.0f, 1.0f);
    return shot_volume * (faintest + (1.0f - faintest) * near);
}

// Reloads where the player cannot see it, if such a spot is a few steps away; else in the open.
void EnemyAI::take_cover(const engine::SceneObject& target) {
    reloaded_time_ = world().clock().scaled_time_precise() + reload_seconds;
    const glm::vec3 position = object().transform().position();
    const glm::vec3 centre = position + up * (body_radius + 0.05f);
    cover_spot_ = position;
    for (int i = 0; i < cover_directions; ++i) {
        const float angle = glm::two_pi<float>() * static_cast<float>(i) / cover_directions;
        const glm::vec3 wanted =
            glm::vec3(std::cos(angle), 0.0f, std::sin(angle)) * cover_search_distance;
        const glm::vec3 reached = space().slide_move(centre, wanted, body_radius, world_mask);
        const glm::vec3 spot{reached.x, position.y, reached.z};
        const glm::vec3 spot_eye = spot + up * eye_height;
        const glm::vec3 to_chest = chest_of(target) - spot_eye;
        const auto blocker =
            space().ray_cast(spot_eye, to_chest, glm::length(to_chest), world_mask);
        if (blocker && &top_most(*blocker->object) != &target) {
            cover_spot_ = spot;
            return;
        }
    }
}

glm::vec3 EnemyAI::eye() const {
    return object().transform().position() + up * eye_height;
}

}  // namespace kit
