/*
 * Turns the weapon's state into a few eased numbers, then poses the weapon from them. update must
 * run before draw in a frame, as draw only reads what update stored. A null weapon sets the number
 * to zero, which makes draw add nothing.
 */
#include "app/desktop/WeaponInView.h"

#include <algorithm>
#include <cmath>

#include "app/desktop/WeaponShape.h"
#include "kit/Weapon.h"

namespace desktop {

namespace {

float approach(float value, float target, float rate, float step) {
    // The cap stops a long frame from overshooting: at rate 14 a step of 0.1 s would give 1.4, so
    // the value lands on the target.
    return value + (target - value) * std::min(1.0f, rate * step);
}

}  // namespace

void WeaponInView::update(const engine::World& world, const kit::Weapon* weapon) {
    const float step = world.clock().unscaled_step();
    const bool running = world.clock().time_scale() > 0.0f;
    if (!weapon) {
        weapon_number_ = 0;
        return;
    }
    // Adopts the count of a newly held weapon, so shots it fired earlier cause no kick. This must
    // come before the number is overwritten.
    if (weapon->weapon_number != weapon_number_) shots_seen_ = weapon->shots_fired;
    weapon_number_ = weapon->weapon_number;
    if (weapon->shots_fired != shots_seen_) {
        shots_seen_ = weapon->shots_fired;
        kick_ = 1.0f;
        flash_ = 1.0f;
    }
    // While time stands still the pose freezes, but shots were already noted above.
    if (!running) return;
    kick_ = approach(kick_, 0.0f, 14.0f, step);
    // A flash lasts 0.05 s, starting in the update that sees the shot: at 60 frames a second it is
    // drawn at about 0.67, then 0.33, then is gone.
    flash_ = std::max(0.0f, flash_ - step / 0.05f);
    reload_dip_ = approach(reload_dip_, weapon->is_reloading() ? 1.0f : 0.0f, 10.0f, step);
    zoom_ = approach(zoom_, weapon->is_zoomed() ? 1.0f : 0.0f, 14.0f, step);
    const glm::vec3 eye = weapon->object().transform().position();
    const float walked = glm::length(glm::vec2(eye.x - last_eye_.x, eye.z - last_eye_.z));
    last_eye_ = eye;
    // The phase follows ground covered, not time; a jump of a metre or more in one frame, such as
    // a change of place, is left out.
    if (walked < 1.0f) sway_phase_ += walked * 2.2f;
    sway_ = approach(sway_, walked > 0.01f ? 1.0f : 0.0f, 6.0f, step);
}

void WeaponInView::draw(const Looks& looks, DrawList& list) const {
    if (!has_weapon()) return;
    // Held low on the right; brought to the eye when zoomed; down and tilted while reloading.
    const glm::vec3 hip{0.22f, -0.2f, -0.62f};
    const glm::vec3 sights{0.0f, -0.1f, -0.4f};
    glm::vec3 at = glm::mix(hip, sights, zoom_);
    at +=
        glm::vec3(std::sin(sway_phase_) * 0.012f, -std::abs(std::cos(sway_phase_)) * 0.012f, 0.0f) *
        sway_;
    at += glm::vec3(0, -0.12f * reload_dip_, 0.06f * kick_);
    glm::mat4 frame = glm::translate(glm::mat4(1.0f), at);
    // A positive turn about X lifts the muzzle, so the kick raises it and the reload dip lowers
    // it.
    frame = glm::rotate(frame, 0.09f * kick_ - 0.6f * reload_dip_, {1, 0, 0});
    frame = glm::rotate(frame, 0.35f * reload_dip_, {0, 0, 1});
    // Turned a little towards the centre, as a weapon held at the hip points where you look.
    frame = glm::rotate(frame, 0.06f * (1.0f - zoom_), {0, 1, 0});
    // Last, so it shrinks only the weapon and not the offsets above.
    frame = glm::scale(frame, glm::vec3(0.65f));

    add_weapon(looks, list, frame, weapon_number_);
    if (flash_ > 0.0f) {
        const glm::vec3 ahead{0.0f, 0.0f, -0.05f};
        const glm::mat4 tip = glm::translate(frame, shape_of(weapon_number_).muzzle() + ahead);
        add(list, *looks.sphere, glm::scale(tip, glm::vec3(0.16f * flash_ + 0.05f)),
            looks.glow({1.0f, 0.85f, 0.45f}, flash_));
        add(list, *looks.sphere, glm::scale(tip, glm::vec3(0.05f, 0.05f, 0.25f * flash_)),
            looks.glow({1.0f, 0.95f, 0.8f}, flash_));
    }
}

}  // namespace desktop
