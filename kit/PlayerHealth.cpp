/*
 * Carries the player's hit points from the saved start to death. Damage drains worn armour first,
 * then hit points, then shows the pain overlay, and reaching zero runs die(). Death sets a flag
 * that turns away later damage and healing, so the mission hears of it once.
 */
#include "kit/PlayerHealth.h"

#include <algorithm>
#include <cmath>

#include "engine/core/World.h"
#include "engine/prefs/PreferenceStore.h"
#include "kit/MissionHooks.h"

namespace kit {

ENGINE_DESCRIBE(PlayerHealth) {
    t.field(ENGINE_NAMED(hit_points))
        .field(ENGINE_NAMED(max_hit_points))
        .field(ENGINE_NAMED(armour))
        .field(ENGINE_NAMED(max_armour))
        .field(ENGINE_NAMED(game_manager))
        .field(ENGINE_NAMED(pain_fade))
        .operation(ENGINE_NAMED(take_damage))
        .operation(ENGINE_NAMED(wear_armour))
        .operation(ENGINE_NAMED(heal))
        .receives(player_messages::use_medic_kit, &PlayerHealth::use_medic_kit)
        .operation(ENGINE_NAMED(is_dead))
        .operation(ENGINE_NAMED(health_percent));
}

// A damaged armour entry (not a number, or none left) must not make the player immortal or
// dead on arrival: it counts as the default.
void PlayerHealth::started() {
    const float stored = world().prefs().get_float(armour_key, default_armour);
    starting_hit_points_ = std::isfinite(stored) && stored > 0.0f ? stored : default_armour;
    hit_points = starting_hit_points_;
    max_hit_points = 2 * starting_hit_points_;
}

void PlayerHealth::take_damage(float amount) {
    if (dead_ || !std::isfinite(amount) || amount <= 0.0f) return;
    // With 30 armour left, a hit of 50 has 30 absorbed: armour drops to 0 and the hit points lose
    // 20.
    const float absorbed = std::min(armour, amount);
    armour -= absorbed;
    hit_points = std::max(0.0f, hit_points - (amount - absorbed));
    show_pain();
    if (hit_points <= 0.0f) die();
}

// Replaces what was left of the old armour instead of adding to it; 0 is accepted and takes the
// armour off.
void PlayerHealth::wear_armour(float points) {
    if (!std::isfinite(points) || points < 0.0f) return;
    armour = max_armour = points;
}

void PlayerHealth::heal(float amount) {
    if (dead_ || !std::isfinite(amount) || amount <= 0.0f) return;
    hit_points = std::min(max_hit_points, hit_points + amount);
}

void PlayerHealth::use_medic_kit() {
    // With the maximum from started(), half of it is the starting value: a start of 100 gives a
    // maximum of 200 and a kit worth 100.
    heal(max_hit_points / 2);
}

float PlayerHealth::health_percent() const {
    return 100.0f * hit_points / starting_hit_points_;
}

void PlayerHealth::show_pain() {
    auto* display = find_hook<PainDisplay>(pain_fade.get());
    if (!display) return;
    // The sequence belongs to the overlay, so it stops with the overlay, not with the player.
    auto* overlay = dynamic_cast<engine::Component*>(display);
    overlay->start_sequence(display->FadeIn(pain_color, pain_fade_length));
}

void PlayerHealth::die() {
    // Set before the handler is called, so damage dealt from within CallGameFail() returns early
    // and cannot report a second death.
    dead_ = true;
    if (auto* handler = find_hook<PlayerDeathHandler>(game_manager.get())) handler->CallGameFail();
}

}  // namespace kit
