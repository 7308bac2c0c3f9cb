/*
 * Turns map data into scene objects: a tagged box collider for each box, an approach grid over the
 * ground, and marker objects for spawn points and fixed places. The markers come back as pointers
 * for the mission components to use; the scene owns the objects.
 */
#include "scenes/mission/MissionMap.h"

#include <string>

#include <glm/gtc/quaternion.hpp>

#include "engine/physics/Collider.h"
#include "kit/ApproachGrid.h"
#include "mission/LevelMarkers.h"

namespace {

// A turn about the vertical axis: 0 leaves forward at +Z, 90 brings +Z round to +X, and 180 faces
// -Z.
glm::quat facing(float degrees) {
    return glm::angleAxis(glm::radians(degrees), glm::vec3(0, 1, 0));
}

engine::SceneObject& marker(engine::SceneObject& parent, std::string name, const glm::vec3& at,
                            float facing_degrees = 0.0f) {
    engine::SceneObject& point = parent.add_child(std::move(name));
    point.transform().set_local_position(at);
    point.transform().set_local_rotation(facing(facing_degrees));
    return point;
}

// The enemies' way to the player covers the level's ground.
void add_approach_grid(engine::SceneObject& geometry, const MissionMapData& map) {
    auto& grid = geometry.add<kit::ApproachGrid>();
    bool first = true;
    for (const MapBox& box : map.boxes) {
        if (box.kind != "ground") continue;
        // A box's position is its centre, so half the size on either side gives its corners; the
        // vec2 holds x and z.
        const glm::vec2 low{box.position.x - box.size.x / 2, box.position.z - box.size.z / 2};
        const glm::vec2 high{box.position.x + box.size.x / 2, box.position.z + box.size.z / 2};
        // The first ground box sets the corners outright, so the grid's default values never mix
        // in. Later ones widen them: x from -60 to 60 joined with 80 to 120 gives -60 to 120, gap
        // included. With no ground box the defaults remain.
        grid.min_corner = first ? low : glm::min(grid.min_corner, low);
        grid.max_corner = first ? high : glm::max(grid.max_corner, high);
        first = false;
    }
}

}  // namespace

MissionMapObjects build_mission_map(engine::Scene& scene, const MissionMapData& map) {
    engine::SceneObject& geometry = scene.create_object("map");
    for (const MapBox& box : map.boxes) {
        engine::SceneObject& solid = geometry.add_child(box.name);
        // The kind becomes the object's tag, so other code can tell ground from obstacles.
        solid.set_tag(box.kind);
        solid.transform().set_local_position(box.position);
        solid.add<engine::BoxCollider>().size = box.size;
    }
    add_approach_grid(geometry, map);

    MissionMapObjects objects;
    engine::SceneObject& points = scene.create_object("spawn_points");
    // Spawn points and fixed places carry the level designer's markers.
    for (std::size_t i = 0; i < map.spawn_points.size(); ++i) {
        // The pointers keep the order of the map's list, while the names count from 1.
        objects.spawn_points.push_back(
            &marker(points, "spawn_point_" + std::to_string(i + 1), map.spawn_points[i]));
        objects.spawn_points.back()->add<EnemyGizmo>();
    }
    engine::SceneObject& fixed = scene.create_object("fixed_points");
    objects.first_level_pos =
        &marker(fixed, "FirstLevelPos", map.first_level_position, map.first_level_facing_degrees);
    objects.tutorial_enemy_pos = &marker(fixed, "tutorial_enemy_point", map.tutorial_enemy_position,
                                         map.tutorial_enemy_facing_degrees);
    objects.first_level_pos->add<draw_gizmos>();
    objects.tutorial_enemy_pos->add<draw_gizmos>();
    return objects;
}
