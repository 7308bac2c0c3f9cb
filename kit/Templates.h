#pragma once

#include "engine/scenes/Template.h"

namespace kit {

// An enemy soldier: root "enemy" (tag "Flesh", EnemyHealth, EnemyAI) with the colliders "body"
// and "head", standing on the ground at its origin.
engine::Template enemy_template();
// The air-strike aircraft (AirStrikeJet).
engine::Template air_strike_jet_template();

}  // namespace kit
