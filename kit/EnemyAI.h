#pragma once

#include <optional>

#include <glm/glm.hpp>

#include "engine/audio/ClipRef.h"
#include "engine/core/Reflection.h"

namespace engine {
class PhysicsSpace;
}

namespace kit {

class ApproachGrid;
class PlayerHealth;

// An enemy soldier's mind, on the enemy's root object. It looks for the player (tag player_tag)
// within sight_distance along a clear line; once found it stays found. It then closes in to
// attack_distance, shoots bursts with some spread while IsAllowToAttack, and ducks to a spot the
// player cannot see to reload. While let loose it comes for the player whenever it cannot see
// them, along the level's ApproachGrid when the scene has one (round the obstacles), else
// straight. Everything runs on scaled time, so a time scale of 0 freezes it.
class EnemyAI : public engine::Component {
public:
    ENGINE_DESCRIBED(EnemyAI)

    static constexpr int enemy_layer = 9;
    static constexpr float eye_height = 1.6f;
    static constexpr float body_radius = 0.35f;

    bool IsAllowToAttack = false;
    bool isenemyfound = false;
    float sight_distance = 60.0f;
    float attack_distance = 25.0f;
    float run_speed = 3.5f;
    float damage_per_shot = 4.0f;
    // Shots per second while shooting.
    float fire_rate = 2.0f;
    int burst_size = 6;
    float reload_seconds = 2.5f;
    // Degrees a shot may stray from the line to the player's chest.
    float spread_degrees = 3.0f;
    float cover_search_distance = 4.0f;
    // Heard from the enemy's object at every shot: at shot_volume beside the player, fading with
    // the distance to a tenth of it at sight_distance.
    engine::ClipRef shot_sound;
    float shot_volume = 0.55f;
    // Set by the enemy's template (see GameNames).
    std::string player_tag;

    void frame() override;

    // Stops for good: a dead enemy thinks no more.
    void stop();
    bool is_stopped() const { return stopped_; }
    bool is_in_cover() const { return cover_spot_.has_value(); }
    // The scaled time of its last shot; negative before the first.
    double last_shot_time() const { return last_shot_time_; }

private:
    engine::SceneObject* player();
    bool can_see(const engine::SceneObject& player) const;
    void engage(engine::SceneObject& player, bool in_sight, float step);
    void approach(const engine::SceneObject& player, float step);
    void move_towards(const glm::vec3& spot, float step);
    void face(const glm::vec3& spot);
    void shoot_at(engine::SceneObject& player);
    void take_cover(const engine::SceneObject& player);
    glm::vec3 eye() const;
    engine::PhysicsSpace& space() const;
    float heard_volume(const engine::SceneObject& player) const;

    bool stopped_ = false;
    int rounds_left_ = -1;
    double next_shot_time_ = 0.0;
    double last_shot_time_ = -1.0;
    double reloaded_time_ = 0.0;
    std::optional<glm::vec3> cover_spot_;
    std::optional<glm::vec3> last_seen_;
    engine::Ref<engine::SceneObject> player_;
    // The player's health, found with the player.
    engine::Ref<PlayerHealth> player_health_;
    mutable engine::PhysicsSpace* space_ = nullptr;
    engine::Ref<ApproachGrid> grid_;
    bool looked_for_grid_ = false;
};

}  // namespace kit
