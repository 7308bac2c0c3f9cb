#include "app/desktop/WeaponInView.h"

#include <algorithm>
#include <cmath>

#include "kit/Weapon.h"

namespace desktop {

namespace {

// How each weapon looks: barrel and body lengths, and wooden furniture for the older rifles.
struct WeaponShape {
    float barrel;
    float body;
    bool wood;
    float magazine;
};

WeaponShape shape_of(int number) {
    switch (number) {
        case 2:
            return {0.18f, 0.32f, false, 0.14f};
        case 3:
            return {0.36f, 0.42f, true, 0.2f};
        case 4:
            return {0.5f, 0.4f, true, 0.0f};
        case 6:
            return {0.62f, 0.5f, true, 0.1f};
        case 7:
            return {0.45f, 0.5f, false, 0.16f};
        default:
            return {0.34f, 0.42f, false, 0.16f};
    }
}

float approach(float value, float target, float rate, float step) {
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
    if (weapon->weapon_number != weapon_number_) shots_seen_ = weapon->shots_fired;
    weapon_number_ = weapon->weapon_number;
    if (weapon->shots_fired != shots_seen_) {
        shots_seen_ = weapon->shots_fired;
        kick_ = 1.0f;
        flash_ = 1.0f;
    }
    if (!running) return;
    kick_ = approach(kick_, 0.0f, 14.0f, step);
    flash_ = std::max(0.0f, flash_ - step / 0.05f);
    reload_dip_ = approach(reload_dip_, weapon->is_reloading() ? 1.0f : 0.0f, 10.0f, step);
    zoom_ = approach(zoom_, weapon->is_zoomed() ? 1.0f : 0.0f, 14.0f, step);
    const glm::vec3 eye = weapon->object().transform().position();
    const float walked = glm::length(glm::vec2(eye.x - last_eye_.x, eye.z - last_eye_.z));
    last_eye_ = eye;
    if (walked < 1.0f) sway_phase_ += walked * 2.2f;
    sway_ = approach(sway_, walked > 0.01f ? 1.0f : 0.0f, 6.0f, step);
}

void WeaponInView::draw(const Looks& looks, DrawList& list) const {
    if (!has_weapon()) return;
    const WeaponShape shape = shape_of(weapon_number_);
    // Held low on the right; brought to the eye when zoomed; down and tilted while reloading.
    const glm::vec3 hip{0.22f, -0.2f, -0.62f};
    const glm::vec3 sights{0.0f, -0.1f, -0.4f};
    glm::vec3 at = glm::mix(hip, sights, zoom_);
    at +=
        glm::vec3(std::sin(sway_phase_) * 0.012f, -std::abs(std::cos(sway_phase_)) * 0.012f, 0.0f) *
        sway_;
    at += glm::vec3(0, -0.12f * reload_dip_, 0.06f * kick_);
    glm::mat4 frame = glm::translate(glm::mat4(1.0f), at);
    frame = glm::rotate(frame, 0.09f * kick_ - 0.6f * reload_dip_, {1, 0, 0});
    frame = glm::rotate(frame, 0.35f * reload_dip_, {0, 0, 1});
    // Turned a little towards the centre, as a weapon held at the hip points where you look.
    frame = glm::rotate(frame, 0.06f * (1.0f - zoom_), {0, 1, 0});
    frame = glm::scale(frame, glm::vec3(0.65f));

    const auto steel = looks.surface("metal", {6.0f, 6.0f}, glm::vec3(1.6f), false);
    const auto furniture =
        shape.wood ? looks.surface("crate", {0.3f, 3.0f}, glm::vec3(0.75f, 0.5f, 0.3f), false)
                   : looks.plain({0.09f, 0.09f, 0.1f});
    add(list, *looks.box, box_at(frame, {0, 0, 0}, {0.055f, 0.08f, shape.body}), steel);
    add(list, *looks.box, box_at(frame, {0, -0.015f, shape.body / 2 + 0.1f}, {0.05f, 0.09f, 0.2f}),
        furniture);
    add(list, *looks.box,
        box_at(frame, {0, -0.035f, -shape.body / 2 + 0.06f}, {0.05f, 0.05f, 0.18f}), furniture);
    const glm::mat4 barrel = glm::rotate(
        glm::translate(frame, {0, 0.012f, -shape.body / 2 - shape.barrel / 2}), 1.5708f, {1, 0, 0});
    add(list, *looks.cylinder, glm::scale(barrel, {0.022f, shape.barrel, 0.022f}), steel);
    if (shape.magazine > 0.0f) {
        add(list, *looks.box,
            box_at(frame, {0, -0.04f - shape.magazine / 2, -0.03f},
                   {0.035f, shape.magazine, 0.06f}),
            steel);
    }
    add(list, *looks.box, box_at(frame, {0, 0.055f, 0.02f}, {0.02f, 0.03f, 0.08f}), steel);
    add(list, *looks.box, box_at(frame, {0, -0.06f, 0.08f}, {0.04f, 0.1f, 0.05f}), furniture);
    if (flash_ > 0.0f) {
        const glm::vec3 muzzle{0, 0.012f, -shape.body / 2 - shape.barrel - 0.05f};
        const glm::mat4 tip = glm::translate(frame, muzzle);
        add(list, *looks.sphere, glm::scale(tip, glm::vec3(0.16f * flash_ + 0.05f)),
            looks.glow({1.0f, 0.85f, 0.45f}, flash_));
        add(list, *looks.sphere, glm::scale(tip, glm::vec3(0.05f, 0.05f, 0.25f * flash_)),
            looks.glow({1.0f, 0.95f, 0.8f}, flash_));
    }
}

}  // namespace desktop
