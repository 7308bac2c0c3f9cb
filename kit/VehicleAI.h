#pragma once

#include <string>

#include <glm/glm.hpp>

#include "engine/audio/AudioClip.h"
#include "engine/core/Reflection.h"
#include "kit/MissionHooks.h"

namespace engine {
class PhysicsSpace;
}

namespace kit {

class ApproachGrid;
class EnemyHealth;
class PlayerHealth;

// The mind of an enemy vehicle, on its root object beside its EnemyHealth. An armoured humvee
// drives towards the player (round the obstacles along the level's ApproachGrid, as soldiers
// walk) until it is within attack_distance with the player in sight, then stops and fires its
// mounted gun; a helicopter flies at `altitude` and circles the player at circle_radius, firing
// down whenever it sees them. Both fire bursts with some spread while IsAllowToAttack, and stop
// for good once destroyed. Everything runs on scaled time, so a time scale of 0 freezes it.
class VehicleAI : public engine::Component {
public:
    ENGINE_DESCRIBED(VehicleAI)

    VehicleKind kind = VehicleKind::humvee;
    bool IsAllowToAttack = false;
    float sight_distance = 80.0f;
    float attack_distance = 30.0f;
    float speed = 5.0f;
    float altitude = 14.0f;
    float circle_radius = 25.0f;
    float damage_per_shot = 4.0f;
    float fire_rate = 4.0f;
    int burst_size = 8;
    float burst_pause_seconds = 2.5f;
    float spread_degrees = 4.0f;
    // Heard from the vehicle at every shot, and its engine or rotor as it comes.
    engine::ClipRef shot_sound;
    float shot_volume = 0.7f;
    engine::ClipRef engine_sound;
    float engine_volume = 0.6f;
    // Set by the vehicle's template (see GameNames).
    std::string player_tag;

    void started() override;
    void frame() override;

    // The radius of the body a humvee drives with.
    static constexpr float hull_radius = 1.2f;

private:
    engine::SceneObject* player();
    bool can_see(const engine::SceneObject& player) const;
    void drive(const engine::SceneObject& player, bool in_sight, float step);
    void circle(const engine::SceneObject& player, float step);
    void fire(const engine::SceneObject& player);
    glm::vec3 gun() const;
    engine::PhysicsSpace& space() const;

    engine::Ref<engine::SceneObject> player_;
    engine::Ref<PlayerHealth> player_health_;
    engine::Ref<EnemyHealth> health_;
    engine::Ref<ApproachGrid> grid_;
    bool looked_for_grid_ = false;
    int rounds_left_ = 0;
    double next_shot_time_ = 0.0;
};

}  // namespace kit
