#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/DataFile.h"

// The mission map as its data file describes it: solid boxes (ground, buildings, walls, crates),
// the spawn points that serve as start points and enemy positions, and the two fixed points of
// the first mission ever.
struct MapBox {
    std::string name;
    std::string kind;
    glm::vec3 position{0.0f};
    glm::vec3 size{1.0f};
};

struct MissionMapData {
    std::string name;
    std::vector<MapBox> boxes;
    std::vector<glm::vec3> spawn_points;
    glm::vec3 first_level_position{0.0f};
    float first_level_facing_degrees = 0.0f;
    glm::vec3 tutorial_enemy_position{0.0f, 0.0f, -10.0f};
    float tutorial_enemy_facing_degrees = 180.0f;

    // Whether a point on the ground is free to stand on: inside the ground's extent and clear of
    // every other box by `clearance`.
    bool walkable(const glm::vec3& point, float clearance = 0.5f) const;
};

// The map's boxes and points take a few kilobytes; a file past this is refused unread.
constexpr std::uintmax_t largest_map_file = 4 * engine::megabytes;

// Reads the map file; on a missing, too large or malformed file, says why in `error` and answers
// nothing.
std::optional<MissionMapData> read_mission_map(const std::filesystem::path& file,
                                               std::string* error);
// A plain field with a ring of points, so a mission can still be played without the file.
MissionMapData fallback_mission_map();
