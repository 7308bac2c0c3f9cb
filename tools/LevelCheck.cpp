/*
 * Checks the level table in two separate ways and answers with lines of text. check_vehicles()
 * looks at the waves alone, for vehicles that come too early or in too great a number.
 * check_levels_against_map() tests whether a player standing at sampled places on the map has a
 * spawn point within the level's distance window. Levels are counted from 1 and used directly as
 * indexes, so entry 0 of the tables is not read.
 */
#include "tools/LevelCheck.h"

#include <cmath>
#include <cstdio>

namespace {

struct Place {
    glm::vec3 position;
    std::string description;
};

// Only x and z are given, the position seen from above. A text longer than the buffer is cut off,
// not overrun.
std::string describe(const char* what, const glm::vec3& at) {
    char text[96];
    std::snprintf(text, sizeof text, "%s at (%.1f, %.1f)", what, at.x, at.z);
    return text;
}

std::vector<Place> places_to_check(const MissionMapData& map, float spacing) {
    std::vector<Place> places;
    for (std::size_t i = 0; i < map.spawn_points.size(); ++i) {
        places.push_back(
            {map.spawn_points[i],
             describe(("start point " + std::to_string(i + 1)).c_str(), map.spawn_points[i])});
    }
    for (const MapBox& box : map.boxes) {
        if (box.kind != "ground") continue;
        const float half_x = box.size.x / 2, half_z = box.size.z / 2;
        // Samples start at the low edge and advance by the spacing, which must be above zero for
        // the loop to end. A box 10 wide centred on 0 with spacing 4 gives -5, -1 and 3; the far
        // edge is met only when the spacing divides the width.
        for (float x = box.position.x - half_x; x <= box.position.x + half_x; x += spacing) {
            for (float z = box.position.z - half_z; z <= box.position.z + half_z; z += spacing) {
                const glm::vec3 spot{x, 0, z};
                // Ground that the map does not count as walkable is left out, as nobody can stand
                // there.
                if (map.walkable(spot)) places.push_back({spot, describe("ground", spot)});
            }
        }
    }
    return places;
}

// A max of exactly zero means no upper limit. Both ends belong to the window: with 10 to 20,
// distances of 10 and 20 pass.
bool in_window(float distance, float min, float max) {
    return distance >= min && (max == 0.0f || distance <= max);
}

bool window_holds_a_point(const MissionMapData& map, const glm::vec3& around, float min,
                          float max) {
    for (const glm::vec3& point : map.spawn_points) {
        // A start point is also measured against itself, at distance 0, so it can satisfy its own
        // window only if min is zero or less.
        if (in_window(glm::distance(point, around), min, max)) return true;
    }
    return false;
}

std::string window_text(float min, float max) {
    char text[64];
    if (max == 0.0f) {
        std::snprintf(text, sizeof text, "at least %.1f m", min);
    } else {
        std::snprintf(text, sizeof text, "%.1f to %.1f m", min, max);
    }
    return text;
}

// What is wrong with one kind of vehicle in one wave, or nothing.
std::string vehicle_problem(const char* kind, int count, int level, std::size_t wave,
                            int first_level) {
    if (count == 0) return {};
    const std::string where =
        "level " + std::to_string(level) + " wave " + std::to_string(wave + 1) + ": " + kind;
    // The tests run in this order and the first that fails is the answer, so a vehicle in wave 1
    // of an early level is reported for the wave, not for the level.
    if (wave == 0) return where + " in the first wave, which waits beside the start";
    if (level < first_level) return where + " before level " + std::to_string(first_level);
    if (count > most_vehicles_of_a_kind) {
        return where + ": " + std::to_string(count) + " in one wave, at most " +
               std::to_string(most_vehicles_of_a_kind);
    }
    return {};
}

}  // namespace

std::vector<std::string> check_vehicles(const LevelTable& levels) {
    std::vector<std::string> problems;
    for (int level = 1; level <= levels.level_count(); ++level) {
        // at() throws if the table holds fewer entries than level_count() promises.
        const auto& waves = levels.levels.at(static_cast<std::size_t>(level)).NumOfWaves;
        for (std::size_t wave = 0; wave < waves.size(); ++wave) {
            for (const std::string& problem :
                 {vehicle_problem("humvees", waves[wave].humvees, level, wave, first_humvee_level),
                  vehicle_problem("helis", waves[wave].helis, level, wave, first_heli_level)}) {
                if (!problem.empty()) problems.push_back(problem);
            }
        }
    }
    return problems;
}

std::vector<std::string> check_levels_against_map(const LevelTable& levels,
                                                  const MissionMapData& map, float sample_spacing) {
    std::vector<std::string> problems;
    const std::vector<Place> places = places_to_check(map, sample_spacing);
    for (int level = 1; level <= levels.level_count(); ++level) {
        const float min = levels.min_distance.at(static_cast<std::size_t>(level));
        const float max = levels.max_distance.at(static_cast<std::size_t>(level));
        for (const Place& place : places) {
            if (window_holds_a_point(map, place.position, min, max)) continue;
            problems.push_back("level " + std::to_string(level) + ": no spawn point " +
                               window_text(min, max) + " away from " + place.description);
            // One line per level is enough: the first failing place is named and the rest skipped.
            // Start points stand first in the list, so they are named before open ground.
            break;
        }
    }
    return problems;
}
