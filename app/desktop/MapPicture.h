#pragma once

#include <string>
#include <vector>

#include "app/desktop/Looks.h"
#include "engine/core/World.h"
#include "scenes/mission/MissionMapData.h"

namespace desktop {

// The map's solid boxes as the ground, houses, walls and crates they stand for (their tags say
// which), each with its own surface.
void draw_map(const engine::World& world, const Looks& looks, DrawList& list);
// The same from the map file, for a scene that has not built the map (the menus' backdrop).
void draw_map(const std::vector<MapBox>& boxes, const Looks& looks, DrawList& list);

}  // namespace desktop
