// The mission map (mission_map.json): boxes, spawn points and the first mission's positions.

#include "scenes/mission/MissionMapData.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto file = fuzz::scratch_file("mission_map.json", fuzz::text_of(data, size));
    std::string error;
    const auto map = read_mission_map(file, &error);
    if (!map) return 0;
    for (const glm::vec3& point : map->spawn_points) map->walkable(point);
    map->walkable(map->first_level_position);
    return 0;
}
