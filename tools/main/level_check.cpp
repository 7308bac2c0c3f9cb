// Checks the level data against the mission map; CTest runs it on the shipped files.
#include <iostream>

#include "engine/core/Log.h"
#include "kit/DataFiles.h"
#include "mission/LevelData.h"
#include "tools/LevelCheck.h"

// Both paths are optional but positional, so a map path can be given only after a level path.
int main(int argc, char** argv) {
    const std::string level_file = argc > 1 ? argv[1] : default_level_file();
    const std::string map_file =
        argc > 2 ? argv[2] : (kit::data_folder() / "mission_map.json").string();
    std::string error;
    auto map = read_mission_map(map_file, &error);
    if (!map) {
        std::cerr << "level check: " << error << "\n";
        return 1;
    }
    engine::Log log;
    const LevelTable levels = load_level_table(level_file, log);
    // The loader hands back a table even after trouble, so its log is searched: the first error
    // line ends the run before the table is checked, while lines of other levels are passed over
    // unprinted.
    for (const auto& line : log.lines()) {
        if (line.level == engine::LogLevel::error) {
            std::cerr << "level check: " << line.text << "\n";
            return 1;
        }
    }
    // Findings from both checks go into one list, so a vehicle problem alone is enough for exit
    // status 1.
    auto problems = check_levels_against_map(levels, *map);
    for (std::string& problem : check_vehicles(levels)) problems.push_back(std::move(problem));
    for (const std::string& problem : problems) std::cerr << problem << "\n";
    std::cout << levels.level_count() << " levels checked against " << map->spawn_points.size()
              << " spawn points: " << (problems.empty() ? "all fit" : "problems found") << "\n";
    return problems.empty() ? 0 : 1;
}
