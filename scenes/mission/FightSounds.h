#pragma once

#include "engine/core/SceneObject.h"
#include "engine/scenes/Template.h"
#include "kit/MissionHooks.h"

// The fight's sounds, each from its own object and under the player's sound settings (muted
// with the sound, silent at a sound volume of 0): the player's shots, the enemies' shots, the
// air strike's jet and its blasts, the vehicles' engines and guns.
namespace fight_sounds {

// Every weapon the player carries.
void give_weapons_their_shots(engine::SceneObject& player);
engine::Template soldier(engine::Template enemy);
engine::Template aircraft(engine::Template jet);
// An enemy humvee or helicopter: its engine or rotor as it comes, and its mounted gun.
engine::Template vehicle(engine::Template vehicle, kit::VehicleKind kind);

}  // namespace fight_sounds
