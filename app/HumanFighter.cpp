#include "app/HumanFighter.h"

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "app/Battlefield.h"
#include "app/FightingValue.h"
#include "app/GroundSpots.h"
#include "engine/input/Input.h"
#include "kit/Walker.h"
#include "kit/WeaponSlots.h"

namespace app {

namespace {

// The enemy's body as its template builds it: what the sights must be on for a hit.
constexpr float body_half_width = 0.3f;
constexpr float body_half_height = 0.75f;
// A person fires once the sights look to be on the body, judged a little generously, and then
// holds the trigger for a short burst whatever the hand does meanwhile.
constexpr float generous_share = 1.5f;
constexpr float slack_degrees = 0.25f;
constexpr double burst_seconds = 0.25;
// Looking around: the view sweeps to either side of where the fight should be.
constexpr float sweep_degrees = 50.0f;
constexpr double sweep_seconds = 5.0;
constexpr float faced_degrees = 15.0f;
constexpr float default_look_speed = 2.0f;
constexpr float crowd_radius = 22.0f;
constexpr double switch_seconds = 0.3;
constexpr float best_form = 0.7f;
constexpr float worst_form = 1.4f;

float sustained_damage(const kit::Weapon& weapon) {
    return app::sustained_damage(weapon.damage, weapon.clip_size, weapon.fire_rate,
                                 weapon.reload_time);
}

}  // namespace

HumanFighter::HumanFighter(engine::World& world, ScreenHands& hands)
    : world_(world),
      chores_(world, hands, crowd_radius),
      eyes_(world),
      aim_(world.random()),
      feet_(world, eyes_) {}

double HumanFighter::now() const {
    return world_.clock().scaled_time_precise();
}

// A player has better and worse days: each mission is played in a form of its own.
void HumanFighter::mission_started() {
    const float form = world_.random().range(best_form, worst_form);
    eyes_.forget(form);
    aim_.set_form(form);
    aimed_at_ = nullptr;
    fire_until_ = next_switch_at_ = 0;
    feet_.mission_started();
}

// The player is looked up again only when the scene that held it is gone.
void HumanFighter::fight() {
    if (!player_ || !eye_) {
        player_ = find_player(world_);
        eye_ = find_eye(world_);
    }
    engine::SceneObject* player = player_.get();
    engine::SceneObject* eye = eye_.get();
    if (!player || !eye) return;
    pick_best_weapon(*player);
    eyes_.look(*eye, *player);
    if (!eyes_.target_in_sight()) chores_.reload_when_low(*player);
    chores_.use_items(*player, eyes_.radar());
    aim(*eye);
    pull_trigger(*eye);
    move(*player);
}

kit::Weapon* HumanFighter::weapon() const {
    const auto* slots = player_ ? player_->get<kit::WeaponSlots>() : nullptr;
    return slots ? slots->current_weapon() : nullptr;
}

// One press of the switch at a time, as the weapon's own switch takes it from slot to slot.
void HumanFighter::pick_best_weapon(const engine::SceneObject& player) {
    const auto* slots = player.get<kit::WeaponSlots>();
    const kit::Weapon* current = slots ? slots->current_weapon() : nullptr;
    if (!current || now() < next_switch_at_) return;
    float best = sustained_damage(*current);
    for (const auto& weapon : slots->weapons) {
        if (weapon && weapon->haveWeapon && weapon->weapon_number > 0) {
            best = std::max(best, sustained_damage(*weapon));
        }
    }
    if (sustained_damage(*current) >= best) return;
    world_.input().pulse(engine::Action::switch_weapon);
    next_switch_at_ = now() + switch_seconds;
}

glm::vec2 HumanFighter::off_target(const engine::SceneObject& eye, const glm::vec3& spot) const {
    const glm::vec3 facing = eye.transform().forward();
    const glm::vec3 to_spot = spot - eye.transform().position();
    if (glm::length(to_spot) < 1e-3f) return glm::vec2(0.0f);
    const glm::vec3 wanted = glm::normalize(to_spot);
    return {degrees_between_on_ground(facing, wanted),
            elevation_degrees(wanted) - elevation_degrees(facing)};
}

void HumanFighter::aim(const engine::SceneObject& eye) {
    engine::SceneObject* target = eyes_.target();
    glm::vec2 off{0.0f};
    if (target) {
        const glm::vec3 spot = eyes_.target_in_sight() ? aim_point_of(*target) : *eyes_.last_seen();
        off = off_target(eye, spot);
        if (target != aimed_at_.get()) aim_.flick(off);
        aimed_at_ = target;
    } else {
        aimed_at_ = nullptr;
        off = search_turn(eye);
    }
    const auto* walker = player_ ? player_->get<kit::Walker>() : nullptr;
    const glm::vec2 axes = aim_.follow(off, world_.clock().scaled_step(),
                                       walker ? walker->look_speed : default_look_speed);
    world_.input().drive(engine::Action::look_right, axes.x);
    world_.input().drive(engine::Action::look_up, axes.y);
}

// Shots heard are faced first; otherwise the view sweeps about the radar's nearest blip, level
// with the horizon.
glm::vec2 HumanFighter::search_turn(const engine::SceneObject& eye) {
    const glm::vec3 level_ahead = eye.transform().position() + flattened(eye.transform().forward());
    glm::vec2 off = off_target(eye, level_ahead);
    if (const auto heard = eyes_.heard_from()) {
        off = off_target(eye, eye_above(*heard));
        if (std::abs(off.x) < faced_degrees) eyes_.faced_the_shots();
        return off;
    }
    if (const auto focus = focus_of_search(eye)) {
        const glm::vec3 at_eye_height{focus->x, eye.transform().position().y, focus->z};
        const float sweep =
            sweep_degrees *
            static_cast<float>(std::sin(glm::two_pi<double>() * now() / sweep_seconds));
        off = off_target(eye, at_eye_height) + glm::vec2(sweep, 0.0f);
    }
    return off;
}

// Where the fight should be: the shots that hit, else the nearest enemy on the radar.
std::optional<glm::vec3> HumanFighter::focus_of_search(const engine::SceneObject& eye) const {
    if (const auto heard = eyes_.heard_from()) return heard;
    std::optional<glm::vec3> nearest;
    float best = 0;
    for (engine::SceneObject* enemy : eyes_.radar()) {
        const glm::vec3 position = enemy->transform().position();
        const float distance = glm::distance(position, eye.transform().position());
        if (!nearest || distance < best) {
            nearest = position;
            best = distance;
        }
    }
    return nearest;
}

void HumanFighter::pull_trigger(const engine::SceneObject& eye) {
    engine::SceneObject* target = eyes_.target();
    bool firing = false;
    if (target && eyes_.target_in_sight()) {
        const glm::vec3 spot = aim_point_of(*target);
        const float distance = std::max(glm::distance(spot, eye.transform().position()), 1.0f);
        const glm::vec2 off = off_target(eye, spot);
        const float wide = glm::degrees(std::atan(body_half_width / distance)) * generous_share;
        const float high = glm::degrees(std::atan(body_half_height / distance));
        if (std::abs(off.x) < wide + slack_degrees && std::abs(off.y) < high + slack_degrees) {
            fire_until_ = now() + burst_seconds;
        }
        firing = now() < fire_until_;
    }
    world_.input().drive(engine::Action::fire, firing ? 1.0f : 0.0f);
}

void HumanFighter::move(const engine::SceneObject& player) {
    const kit::Weapon* gun = weapon();
    feet_.move(player, eye_ ? focus_of_search(*eye_) : std::nullopt, gun && gun->is_reloading());
}

}  // namespace app
