#pragma once

#include "engine/scenes/Template.h"
#include "kit/GameNames.h"

namespace kit {

// An enemy soldier: root "enemy" (the enemy tag, EnemyHealth, EnemyAI) with the colliders "body"
// and "head", standing on the ground at its origin.
engine::Template enemy_template(const GameNames& names);
// The air-strike aircraft (AirStrikeJet).
engine::Template air_strike_jet_template(const GameNames& names);

}  // namespace kit
