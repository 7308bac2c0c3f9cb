/*
 * Turns what the weapon in hand and the air-strike jets have done into poses, marks and blasts to
 * draw. Nothing calls in when a shot is fired: HeldWeapon and FightMarks each keep their own copy
 * of the weapon's shot count and take a difference as a new shot. Jets are polled in the same way,
 * with a set of those already handled.
 */
#include "kit/PlayerLooks.h"

#include <algorithm>
#include <cmath>

#include "engine/core/World.h"
#include "kit/AirStrikeJet.h"
#include "kit/Weapon.h"
#include "kit/WeaponSlots.h"

namespace kit {

namespace {

constexpr std::size_t most_marks = 80;
constexpr int blasts_per_strike = 9;
// Blasts fall round the target point, none closer to it than this (the player's own spot).
constexpr float nearest_blast = 7.0f;

// Covers the share rate * step of the remaining way. The cap keeps a long step from overshooting:
// rate 14 and step 0.1 give 1.4, which counts as 1 and lands on the target.
float approach(float value, float target, float rate, float step) {
    return value + (target - value) * std::min(1.0f, rate * step);
}

// Null without slots, without a current weapon, or while that weapon's object is inactive.
const Weapon* weapon_in_hand(const engine::SceneObject& player) {
    const auto* slots = player.get<WeaponSlots>();
    const Weapon* weapon = slots ? slots->current_weapon() : nullptr;
    return weapon && weapon->object().active_in_hierarchy() ? weapon : nullptr;
}

}  // namespace

ENGINE_DESCRIBE(HeldWeapon) {}

void HeldWeapon::refresh() {
    const Weapon* weapon = weapon_in_hand(object());
    if (!weapon) {
        weapon_number = 0;
        return;
    }
    // Another weapon brings its own count, so it is adopted first; otherwise a mere switch would
    // kick and flash.
    if (weapon->weapon_number != weapon_number) shots_seen_ = weapon->shots_fired;
    weapon_number = weapon->weapon_number;
    if (weapon->shots_fired != shots_seen_) {
        shots_seen_ = weapon->shots_fired;
        kick = 1.0f;
        flash = 1.0f;
    }
    // A time scale of 0 freezes the pose. At other scales the unscaled step keeps the motion at
    // real-time speed.
    if (world().clock().time_scale() > 0.0f) follow(*weapon, world().clock().unscaled_step());
}

void HeldWeapon::follow(const Weapon& weapon, float step) {
    kick = approach(kick, 0.0f, 14.0f, step);
    // Falls evenly, from 1 to 0 in 0.05 seconds.
    flash = std::max(0.0f, flash - step / 0.05f);
    reload_dip = approach(reload_dip, weapon.is_reloading() ? 1.0f : 0.0f, 10.0f, step);
    zoom = approach(zoom, weapon.is_zoomed() ? 1.0f : 0.0f, 14.0f, step);
    const glm::vec3 eye = weapon.object().transform().position();
    const float walked = glm::length(glm::vec2(eye.x - last_eye_.x, eye.z - last_eye_.z));
    last_eye_ = eye;
    // A move of 1 or more in one refresh is taken as a jump, not a stride, and leaves the phase
    // alone.
    if (walked < 1.0f) sway_phase += walked * 2.2f;
    sway = approach(sway, walked > 0.01f ? 1.0f : 0.0f, 6.0f, step);
}

ENGINE_DESCRIBE(FightMarks) {}

void FightMarks::refresh() {
    const double now = world().clock().scaled_time_precise();
    note_shots(now);
    note_bombs(now);
    while (!marks.empty() && now - marks.front().time > lasting) marks.pop_front();
    // Blasts are stamped ahead of time and strings from several jets can interleave, so the whole
    // list is searched; marks are in time order and only need dropping from the front.
    std::erase_if(blasts, [&](const engine::Blast& blast) { return now - blast.time > lasting; });
}

void FightMarks::note_shots(double now) {
    const Weapon* weapon = weapon_in_hand(object());
    if (!weapon) return;
    if (weapon != weapon_seen_) shots_seen_ = weapon->shots_fired;
    weapon_seen_ = weapon;
    if (weapon->shots_fired == shots_seen_) return;
    shots_seen_ = weapon->shots_fired;
    const auto& impact = weapon->last_impact();
    if (!impact) return;
    if (impact->on_enemy) last_enemy_hit = now;
    marks.push_back({impact->point, impact->normal, impact->on_enemy, now});
    if (marks.size() > most_marks) marks.pop_front();
}

// A jet that has just bombed sets off a string of blasts round its target.
void FightMarks::note_bombs(double now) {
    std::set<const engine::SceneObject*> still_flying;
    for (const AirStrikeJet* jet : world().find_components<AirStrikeJet>()) {
        still_flying.insert(&jet->object());
        // has_bombed stays of interest for one refresh only: bombed_ keeps the same jet from
        // setting off its string again.
        if (!jet->has_bombed || bombed_.contains(&jet->object()) || !jet->target()) continue;
        bombed_.insert(&jet->object());
        const glm::vec3 target = *jet->target();
        for (int i = 0; i < blasts_per_strike; ++i) {
            const float angle = engine::effect_scatter(i, 1) * 6.2832f;
            // With a blast_radius of 20 the scatter is scaled by 15 - 7 = 8 and added to 7. For a
            // radius of 9 the difference is negative, so it counts as 0 and the blasts lie at 7.
            const float reach =
                nearest_blast + engine::effect_scatter(i, 2) *
                                    std::max(jet->blast_radius * 0.75f - nearest_blast, 0.0f);
            // Starts are 0.12 seconds apart, so the ninth blast comes 0.96 seconds after the
            // first.
            blasts.push_back(
                {target + glm::vec3(std::cos(angle) * reach, 0, std::sin(angle) * reach),
                 now + 0.12 * i, 2.5f + engine::effect_scatter(i, 3) * 2.0f});
        }
    }
    // Jets no longer found are forgotten, so a later jet that happens to reuse an address still
    // gets its blasts.
    std::erase_if(bombed_,
                  [&](const engine::SceneObject* jet) { return !still_flying.contains(jet); });
}

}  // namespace kit
