#pragma once

#include <vector>

#include "engine/core/Scene.h"
#include "scenes/mission/MissionMapData.h"

// The map's objects in a scene, as the mission components are wired to them.
struct MissionMapObjects {
    std::vector<engine::SceneObject*> spawn_points;
    engine::SceneObject* first_level_pos = nullptr;
    engine::SceneObject* tutorial_enemy_pos = nullptr;
};

// Builds the solid boxes with their colliders and the marker objects of the map.
MissionMapObjects build_mission_map(engine::Scene& scene, const MissionMapData& map);
