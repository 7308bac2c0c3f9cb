#pragma once

#include "engine/scenes/Template.h"
#include "kit/GameNames.h"
#include "kit/MissionHooks.h"

namespace kit {

// How tough and how dangerous an enemy soldier is; the levels raise these as they go.
struct SoldierTuning {
    float hit_points = 100.0f;
    // Damage of each shot that hits the player.
    float damage_per_shot = 4.0f;
    // How far a shot may stray from the line to the player's chest: the lower, the surer.
    float spread_degrees = 3.0f;
};

// How tough and how dangerous an enemy vehicle is.
struct VehicleTuning {
    float hit_points = 800.0f;
    float damage_per_shot = 4.0f;
    float spread_degrees = 4.0f;
};

// An enemy vehicle: root "humvee" or "heli" (the enemy tag, EnemyHealth, VehicleAI) with the
// collider "body", a box the size of the vehicle.
engine::Template vehicle_template(const GameNames& names, VehicleKind kind,
                                  const VehicleTuning& tuning = {});
// An enemy soldier: root "enemy" (the enemy tag, EnemyHealth, EnemyAI) with the colliders "body"
// and "head", standing on the ground at its origin.
engine::Template enemy_template(const GameNames& names, const SoldierTuning& tuning = {});
// The air-strike aircraft (AirStrikeJet).
engine::Template air_strike_jet_template(const GameNames& names);

}  // namespace kit
