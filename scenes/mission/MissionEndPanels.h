#pragma once

#include <vector>

#include "scenes/mission/MissionHud.h"

// The pause panel, the end panels with their prompts and the gift and armour panels, all hidden
// until the mission asks for them.
void build_end_panels(engine::SceneObject& canvas, const MissionHudTargets& targets,
                      const std::vector<int>& gift_weapon_by_level);
