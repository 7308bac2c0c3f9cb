#pragma once

#include "engine/core/SceneObject.h"

class InGameGUI;

// The mission's motions: the pause panel, the end panels and the store slide in (the end panels
// hold still under a reward panel), the reward and rate-us pop-ups scale in, the success panel's
// title lands as a stamp with its sound, the armour panel makes its entrance, and a spent case
// flies from the clip display at each shot.
void add_mission_motions(engine::SceneObject& canvas, InGameGUI& gui);
