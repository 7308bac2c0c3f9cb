/*
 * Turns a map's JSON file into checked map data, supplies a built-in map to use without it, and
 * answers whether a point can be stood on. read_mission_map does a size-limited read, then a
 * parse, then passes the document to read_document, which relies on the small readers above it.
 * Those report bad content by throwing, and read_mission_map turns a standard exception into an
 * error text and an empty result, so a caller gets a complete map or none.
 */
#include "scenes/mission/MissionMapData.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/DataFile.h"
#include "engine/core/JsonDocument.h"
#include "kit/DataNumbers.h"

namespace {

using nlohmann::json;

// Positions and sizes in metres that a map can use, and facings in degrees.
constexpr kit::RealRange coordinates{-100000.0, 100000.0};
constexpr kit::RealRange sizes{0.0, 100000.0, true};
constexpr kit::RealRange facings{-3600.0, 3600.0};
// Far more boxes and points than a map needs: a file past these is a mistake.
constexpr std::size_t most_boxes = 100000;
constexpr std::size_t most_points = 100000;

// The entry and key go into the error text, so a failure names the box or point it came from. The
// length is checked before any element is read.
glm::vec3 read_vec3(const json& node, kit::RealRange range, const std::string& entry,
                    const char* key) {
    if (!node.is_array() || node.size() != 3) {
        throw kit::DataNumberError(entry + ": \"" + key + "\" must be [x, y, z]");
    }
    return {kit::checked_number(node[0], range, entry, key),
            kit::checked_number(node[1], range, entry, key),
            kit::checked_number(node[2], range, entry, key)};
}

// A missing key throws from at(), so these lists are mandatory, but an empty one passes. The
// result refers into the document, which has to outlive it.
const json& list_member(const json& document, const char* key, std::size_t most) {
    const json& list = document.at(key);
    if (!list.is_array() || list.size() > most) {
        throw kit::DataNumberError(std::string("\"") + key + "\" must be a list of at most " +
                                   std::to_string(most));
    }
    return list;
}

// Messages count boxes from 1, so index 0 is reported as "box 1". The braces evaluate left to
// right: with several bad fields, the first in this order is the one reported.
MapBox read_box(const json& node, std::size_t index) {
    const std::string entry = "box " + std::to_string(index + 1);
    MapBox box{node.at("name").get<std::string>(), node.at("kind").get<std::string>(),
               read_vec3(node.at("position"), coordinates, entry, "position"),
               read_vec3(node.at("size"), sizes, entry, "size")};
    return box;
}

// The fallback applies only when the key is absent; a key that is present, even with null, goes
// through the number check.
float facing(const json& document, const char* key, float fallback) {
    if (!document.contains(key)) return fallback;
    return kit::checked_number(document.at(key), facings, "map", key);
}

MissionMapData read_document(const json& document) {
    MissionMapData map;
    map.name = document.value("name", "map");
    const json& boxes = list_member(document, "boxes", most_boxes);
    for (std::size_t index = 0; index < boxes.size(); ++index) {
        map.boxes.push_back(read_box(boxes[index], index));
    }
    const json& points = list_member(document, "spawn_points", most_points);
    for (std::size_t index = 0; index < points.size(); ++index) {
        map.spawn_points.push_back(read_vec3(points[index], coordinates,
                                             "spawn point " + std::to_string(index + 1),
                                             "spawn_points"));
    }
    // list_member lets an empty list through, so this check is what refuses a map without spawn
    // points.
    if (map.spawn_points.empty()) throw std::runtime_error("the map has no spawn points");
    map.first_level_position =
        read_vec3(document.at("first_level_position"), coordinates, "map", "first_level_position");
    map.first_level_facing_degrees = facing(document, "first_level_facing_degrees", 0.0f);
    map.tutorial_enemy_position = read_vec3(document.at("tutorial_enemy_position"), coordinates,
                                            "map", "tutorial_enemy_position");
    map.tutorial_enemy_facing_degrees = facing(document, "tutorial_enemy_facing_degrees", 180.0f);
    return map;
}

bool inside_footprint(const MapBox& box, const glm::vec3& point, float margin) {
    return std::abs(point.x - box.position.x) <= box.size.x / 2 + margin &&
           std::abs(point.z - box.position.z) <= box.size.z / 2 + margin;
}

}  // namespace

bool MissionMapData::walkable(const glm::vec3& point, float clearance) const {
    bool on_ground = false;
    for (const MapBox& box : boxes) {
        if (box.kind == "ground") {
            // The ground shrinks by the clearance while other boxes grow by it. Finding ground
            // doesn't end the loop, because a later box may still block the point.
            on_ground = on_ground || inside_footprint(box, point, -clearance);
        } else if (inside_footprint(box, point, clearance)) {
            return false;
        }
    }
    return on_ground;
}

std::optional<MissionMapData> read_mission_map(const std::filesystem::path& file,
                                               std::string* error) {
    const engine::FileContents text = engine::read_data_file(file, largest_map_file);
    if (!text.bytes) {
        if (error) {
            *error = text.could_not_open() ? "cannot read " + file.string()
                                           : file.filename().string() + " " + text.problem;
        }
        return std::nullopt;
    }
    const engine::JsonDocument parsed = engine::parse_json_document(*text.bytes);
    if (!parsed.fault.empty()) {
        if (error) *error = file.filename().string() + " " + parsed.fault;
        return std::nullopt;
    }
    // Missing keys and wrong types in the JSON surface here as exceptions too; the half-filled map
    // is dropped with them.
    try {
        return read_document(parsed.value);
    } catch (const std::exception& problem) {
        if (error) *error = file.filename().string() + ": " + problem.what();
        return std::nullopt;
    }
}

MissionMapData fallback_mission_map() {
    MissionMapData map;
    map.name = "field";
    // Centred at y -0.5 and 1 high, the ground has its top at y 0, the height of the points below.
    map.boxes.push_back({"ground", "ground", {0, -0.5f, 0}, {120, 1, 120}});
    constexpr int points = 12;
    for (int k = 0; k < points; ++k) {
        const float angle = 6.2831853f * static_cast<float>(k) / points;
        // Steps of 30 degrees alternate between two rings: k = 0 gives (20, 0, 0) and k = 3 about
        // (0, 0, 40). Both radii stay within the ground's half width of 60.
        const float radius = k % 2 == 0 ? 20.0f : 40.0f;
        map.spawn_points.push_back({radius * std::cos(angle), 0, radius * std::sin(angle)});
    }
    map.first_level_position = {0, 0, 8};
    map.tutorial_enemy_position = {0, 0, -14};
    return map;
}
