#pragma once

#include "engine/scenes/Template.h"
#include "kit/GameNames.h"

namespace kit {

// How tough and how dangerous an enemy soldier is; the levels raise these as they go.
struct SoldierTuning {
    float hit_points = 100.0f;
    // Damage of each shot that hits the player.
    float damage_per_shot = 4.0f;
    // How far a shot may stray from the line to the player's chest: the lower, the surer.
    float spread_degrees = 3.0f;
};

// An enemy soldier: root "enemy" (the enemy tag, EnemyHealth, EnemyAI) with the colliders "body"
// and "head", standing on the ground at its origin.
engine::Template enemy_template(const GameNames& names, const SoldierTuning& tuning = {});
// The air-strike aircraft (AirStrikeJet).
engine::Template air_strike_jet_template(const GameNames& names);

}  // namespace kit
