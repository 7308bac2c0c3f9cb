#pragma once

#include "engine/core/SceneObject.h"
#include "engine/scenes/Template.h"

// The fight's sounds, each from its own object and under the player's sound settings (muted
// with the sound, silent at a sound volume of 0): the player's shots, the enemies' shots, the
// air strike's jet and its blasts.
namespace fight_sounds {

// Every weapon the player carries.
void give_weapons_their_shots(engine::SceneObject& player);
engine::Template soldier(engine::Template enemy);
engine::Template aircraft(engine::Template jet);

}  // namespace fight_sounds
