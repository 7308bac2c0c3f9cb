#pragma once

#include <string>
#include <vector>

#include "mission/LevelData.h"
#include "scenes/mission/MissionMapData.h"

// Checks that every level's spawn window holds at least one spawn point around every place a
// wave can be placed around: each start point, and sampled places on the walkable ground where
// the player may stand when a wave is wiped out. Answers one line per problem.
std::vector<std::string> check_levels_against_map(const LevelTable& levels,
                                                  const MissionMapData& map,
                                                  float sample_spacing = 8.0f);
