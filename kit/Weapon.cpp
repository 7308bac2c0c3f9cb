/*
 * Turns the player's input into shots, reloads and zoom for one weapon. Each frame passes the held
 * trigger to fire(), which checks reloading_, the clock and the clip before shoot() spends a round
 * and casts the crosshair ray for something to damage. Reloads end in finish_reload(), at once or
 * through a delayed call. The zoom action and the slider share the camera's field of view: fov
 * remembers the slider's choice while zoomed_ is set.
 */
#include "kit/Weapon.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/scenes/Camera.h"
#include "kit/CrosshairRay.h"
#include "kit/EnemyHealth.h"
#include "kit/OneShot.h"
#include "kit/WeaponTable.h"

namespace kit {

ENGINE_DESCRIBE(Weapon) {
    t.field(ENGINE_NAMED(haveWeapon))
        .field(ENGINE_NAMED(weapon_number))
        .field(ENGINE_NAMED(damage))
        .field(ENGINE_NAMED(clip_size))
        .field(ENGINE_NAMED(rounds_in_clip))
        .field(ENGINE_NAMED(fire_rate))
        .field(ENGINE_NAMED(shot_sound))
        .field(ENGINE_NAMED(shot_volume))
        .field(ENGINE_NAMED(reload_time))
        .field(ENGINE_NAMED(zoom_min_fov))
        .field(ENGINE_NAMED(zoom_max_fov))
        .field(ENGINE_NAMED(fov))
        .field(ENGINE_NAMED(range))
        .field(ENGINE_NAMED(shots_fired))
        .operation(ENGINE_NAMED(fire))
        .operation(ENGINE_NAMED(reload))
        .operation(ENGINE_NAMED(is_reloading))
        .receives(weapon_messages::fov_radial_slider_value, &Weapon::fov_radial_slider_value);
}

void Weapon::frame() {
    const engine::Input& input = world().input();
    // Comes before firing, so when both are pressed a timed reload wins and fire() does nothing.
    if (input.action_pressed(engine::Action::reload)) reload();
    if (input.action_held(engine::Action::fire)) fire();
    // Pausing the game ends the zoom even with the action still held.
    const bool wants_zoom =
        input.action_held(engine::Action::zoom) && world().clock().time_scale() > 0.0f;
    if (wants_zoom != zoomed_) set_zoomed(wants_zoom);
}

// A reload cut short by switching away starts over when the weapon comes back; the next weapon
// starts with the view unzoomed.
void Weapon::deactivated() {
    cancel_calls();
    // Has to be cleared along with the cancelled call, or fire() and reload() would refuse from
    // then on.
    reloading_ = false;
    if (zoomed_) set_zoomed(false);
}

// The zoom action looks through the sights at the closest view; letting go goes back to the
// view the zoom slider chose.
void Weapon::set_zoomed(bool zoomed) {
    zoomed_ = zoomed;
    if (engine::Camera* camera = weapon_camera()) {
        camera->field_of_view = zoomed ? zoom_min_fov : fov;
    }
}

void Weapon::fire() {
    const engine::Clock& clock = world().clock();
    if (reloading_ || clock.time_scale() <= 0.0f) return;
    if (clock.scaled_time_precise() < next_shot_time_) return;
    // Reached when a reload of an empty clip was cut short, as the last round otherwise starts one
    // by itself below.
    if (rounds_in_clip <= 0) {
        reload();
        return;
    }
    shoot();
    if (rounds_in_clip == 0) reload();
}

void Weapon::reload() {
    if (reloading_ || rounds_in_clip >= clip_size) return;
    reloading_ = true;
    if (reload_time <= 0.0f) {
        finish_reload();
        return;
    }
    call_after(reload_time, [this] { finish_reload(); });
}

void Weapon::fov_radial_slider_value(float value) {
    // A NaN would pass through the clamp and end up in the camera's view.
    if (!std::isfinite(value)) return;
    const float zoomed = std::clamp(value, 0.0f, 100.0f) / 100.0f;
    // With views of 60 and 40 degrees, a value of 25 gives 60 - 20 * 0.25 = 55. During a zoom it
    // is only stored, and set_zoomed(false) applies it later.
    fov = zoom_max_fov - (zoom_max_fov - zoom_min_fov) * zoomed;
    if (engine::Camera* camera = weapon_camera(); camera && !zoomed_) {
        camera->field_of_view = fov;
    }
}

void Weapon::apply_upgrades(int damage_level, int clip_level, int zoom_level) {
    const auto stats =
        world().service<WeaponTable>().stats(weapon_number, damage_level, clip_level, zoom_level);
    if (!stats) {
        world().log().error("no weapon data for weapon " + std::to_string(weapon_number));
        return;
    }
    damage = stats->damage;
    clip_size = stats->clip_size;
    // The clip starts full at its new size, so it can't hold more rounds than the new clip_size.
    rounds_in_clip = clip_size;
    fire_rate = stats->fire_rate;
    reload_time = stats->reload_time;
    zoom_min_fov = stats->zoom_min_fov;
    zoom_max_fov = stats->zoom_max_fov;
    fov = zoom_max_fov;
}

engine::Camera* Weapon::weapon_camera() const {
    for (engine::SceneObject* above = object().parent(); above; above = above->parent()) {
        if (auto* camera = above->get<engine::Camera>()) return camera;
    }
    return nullptr;
}

void Weapon::shoot() {
    --rounds_in_clip;
    ++shots_fired;
    play_one_shot(*this, shot_sound, shot_volume);
    // A rate of 8 gives 0.125 seconds between shots; a rate of 0 or less sets no wait.
    const float interval = fire_rate > 0.0f ? 1.0f / fire_rate : 0.0f;
    next_shot_time_ = world().clock().scaled_time_precise() + interval;
    const auto hit = aim_hit();
    // Cleared before the early return, so a miss doesn't leave the previous shot's impact behind.
    last_impact_.reset();
    if (!hit) return;
    EnemyHealth* enemy = enemy_of(*hit->object);
    last_impact_ = Impact{hit->point, hit->normal, enemy != nullptr};
    // A head shot is known by the name of the very object that was hit, not of the enemy's root.
    if (enemy) enemy->take_hit(damage, hit->object->name() == "head");
}

void Weapon::finish_reload() {
    reloading_ = false;
    // Refills to the full size whatever was left: 12 of 30 becomes 30, with no reserve to draw
    // from.
    rounds_in_clip = clip_size;
}

std::optional<engine::RayHit> Weapon::aim_hit() const {
    const auto ray = crosshair_ray(world());
    if (!ray) return std::nullopt;
    return world().service<engine::PhysicsSpace>().ray_cast(ray->origin, ray->direction, range,
                                                            engine::mask_without(player_layer));
}

}  // namespace kit
