#pragma once

#include <optional>

#include "engine/audio/ClipRef.h"
#include "engine/core/Reflection.h"
#include "engine/physics/PhysicsSpace.h"

namespace kit::weapon_messages {
// The zoom slider's value: 0 no zoom, 100 the closest.
inline constexpr engine::Message<float> fov_radial_slider_value{"fov_radial_slider_value"};
}  // namespace kit::weapon_messages

namespace engine {
class Camera;
}

namespace kit {

// Where the last shot struck: a point on a surface, facing out along the normal.
struct Impact {
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f, 1.0f, 0.0f};
    bool on_enemy = false;
};

// The player's own layer: the crosshair ray skips it, so the player never shoots themself.
inline constexpr int player_layer = 8;

// One of the player's weapons, on its own object under the player's camera. Only the current
// weapon's object is active, tagged "gun". Its numbers come from the weapon data file through
// apply_upgrades(); the fire action held fires it and the reload action reloads it.
class Weapon : public engine::Component {
public:
    ENGINE_DESCRIBED(Weapon)

    bool haveWeapon = false;
    int weapon_number = 1;
    float damage = 20.0f;
    int clip_size = 30;
    int rounds_in_clip = 30;
    // Shots per second.
    float fire_rate = 8.0f;
    // Scaled seconds to refill the clip.
    float reload_time = 1.5f;
    // The narrowest view the zoom reaches and the view without zoom, in degrees.
    float zoom_min_fov = 40.0f;
    float zoom_max_fov = 60.0f;
    float fov = 60.0f;
    float range = 500.0f;
    // Every shot that left the barrel, for the HUD and tests.
    int shots_fired = 0;
    // Heard from the weapon's object at every shot.
    engine::ClipRef shot_sound;
    float shot_volume = 0.7f;

    void frame() override;
    void deactivated() override;

    // One trigger pull: nothing while reloading, too soon after the last shot, or with the game
    // paused; an empty clip starts a reload instead.
    void fire();
    void reload();
    bool is_reloading() const { return reloading_; }
    // Looking through the sights while the zoom action is held.
    bool is_zoomed() const { return zoomed_; }
    // Where the last shot struck; nothing when it struck nothing.
    const std::optional<Impact>& last_impact() const { return last_impact_; }
    // Answers the zoom slider's "fov_radial_slider_value": 0 is no zoom, 100 the closest.
    void fov_radial_slider_value(float value);
    // The numbers for the given upgrade levels of this weapon number; unknown weapons keep theirs.
    void apply_upgrades(int damage_level, int clip_level, int zoom_level);

    // The camera the weapon looks through (the nearest above it), or nullptr.
    engine::Camera* weapon_camera() const;

private:
    void shoot();
    void finish_reload();
    void set_zoomed(bool zoomed);
    std::optional<engine::RayHit> aim_hit() const;

    bool reloading_ = false;
    bool zoomed_ = false;
    std::optional<Impact> last_impact_;
    double next_shot_time_ = 0.0;
};

}  // namespace kit
