#include "scenes/mission/MissionMapData.h"

#include <cmath>
#include <fstream>

#include <nlohmann/json.hpp>

namespace {

using nlohmann::json;

glm::vec3 read_vec3(const json& node) {
    if (!node.is_array() || node.size() != 3) throw std::runtime_error("expected [x, y, z]");
    return {node.at(0).get<float>(), node.at(1).get<float>(), node.at(2).get<float>()};
}

MapBox read_box(const json& node) {
    MapBox box{node.at("name").get<std::string>(), node.at("kind").get<std::string>(),
               read_vec3(node.at("position")), read_vec3(node.at("size"))};
    if (box.size.x <= 0 || box.size.y <= 0 || box.size.z <= 0) {
        throw std::runtime_error("box " + box.name + " has a size of 0 or less");
    }
    return box;
}

MissionMapData read_document(const json& document) {
    MissionMapData map;
    map.name = document.value("name", "map");
    for (const json& box : document.at("boxes")) map.boxes.push_back(read_box(box));
    for (const json& point : document.at("spawn_points")) {
        map.spawn_points.push_back(read_vec3(point));
    }
    if (map.spawn_points.empty()) throw std::runtime_error("the map has no spawn points");
    map.first_level_position = read_vec3(document.at("first_level_position"));
    map.first_level_facing_degrees = document.value("first_level_facing_degrees", 0.0f);
    map.tutorial_enemy_position = read_vec3(document.at("tutorial_enemy_position"));
    map.tutorial_enemy_facing_degrees = document.value("tutorial_enemy_facing_degrees", 180.0f);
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
            on_ground = on_ground || inside_footprint(box, point, -clearance);
        } else if (inside_footprint(box, point, clearance)) {
            return false;
        }
    }
    return on_ground;
}

std::optional<MissionMapData> read_mission_map(const std::filesystem::path& file,
                                               std::string* error) {
    std::ifstream in(file);
    if (!in) {
        if (error) *error = "cannot read " + file.string();
        return std::nullopt;
    }
    try {
        return read_document(json::parse(in));
    } catch (const std::exception& problem) {
        if (error) *error = file.filename().string() + ": " + problem.what();
        return std::nullopt;
    }
}

MissionMapData fallback_mission_map() {
    MissionMapData map;
    map.name = "field";
    map.boxes.push_back({"ground", "ground", {0, -0.5f, 0}, {120, 1, 120}});
    constexpr int points = 12;
    for (int k = 0; k < points; ++k) {
        const float angle = 6.2831853f * static_cast<float>(k) / points;
        const float radius = k % 2 == 0 ? 20.0f : 40.0f;
        map.spawn_points.push_back({radius * std::cos(angle), 0, radius * std::sin(angle)});
    }
    map.first_level_position = {0, 0, 8};
    map.tutorial_enemy_position = {0, 0, -14};
    return map;
}
