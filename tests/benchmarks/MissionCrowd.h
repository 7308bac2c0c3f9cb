#pragma once

#include "engine/core/World.h"

// The real mission scene with a crowd of live enemies, for the benchmarks of a mission frame.
namespace mission_crowd {

int live_enemies(const engine::World& world);
// Opens the mission the way a returning player meets it (no tutorial) and presses start.
void start_mission(engine::World& world);
// Nobody can die and the clock does not run out.
void keep_mission_going(engine::World& world);
// Tops the mission's own enemies up to `wanted`, all allowed to attack; false without spawn
// points.
bool fill_with_enemies(engine::World& world, int wanted);
bool mission_still_running(const engine::World& world, int enemies);

}  // namespace mission_crowd
