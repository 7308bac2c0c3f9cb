#pragma once

#include <string>
#include <vector>

#include "mission/LevelData.h"
#include "scenes/mission/MissionMapData.h"

// Checks that every level's spawn window holds at least one spawn point around every place a
// wave can be placed around: each start point, and sampled places on the walkable ground where
// the player may stand when a wave is wiped out. Answers one line per problem.
// Where vehicles may come: never in a level's first wave (it waits beside the start behind the
// start panel), humvees from level first_humvee_level and helicopters from first_heli_level on,
// and at most most_vehicles_of_a_kind of each in a wave. Answers one line per problem.
inline constexpr int first_humvee_level = 31;
inline constexpr int first_heli_level = 61;
inline constexpr int most_vehicles_of_a_kind = 2;
std::vector<std::string> check_vehicles(const LevelTable& levels);

std::vector<std::string> check_levels_against_map(const LevelTable& levels,
                                                  const MissionMapData& map,
                                                  float sample_spacing = 8.0f);
