/*
 * Copies the mission map's boxes into the backdrop on the first refresh.
 */
#include "scenes/common/MenuBackdrop.h"

#include <string>

#include "kit/DataFiles.h"
#include "scenes/mission/MissionMapData.h"

ENGINE_DESCRIBE(MenuBackdrop) {}

void MenuBackdrop::refresh() {
    if (read_) return;
    // Set before the read, so a missing or damaged file is not tried again.
    read_ = true;
    std::string error;
    const auto map = read_mission_map(kit::data_folder() / "mission_map.json", &error);
    if (!map) return;
    for (const MapBox& box : map->boxes) boxes.push_back({box.kind, box.position, box.size});
}
