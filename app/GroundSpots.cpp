/*
 * Finds spots on the ground by trial: it walks the player's body from the feet in up to 16
 * directions and keeps a spot only if the walk got far enough against the map. The cover search
 * goes through the nearer ring first and also tests the line from each enemy eye to the head at
 * the spot. The waypoint search tries directions in order of their fit with the bearing.
 */
#include "app/GroundSpots.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/physics/Layers.h"
#include "engine/physics/PhysicsSpace.h"
#include "kit/EnemyAI.h"
#include "kit/Walker.h"
#include "kit/Weapon.h"

namespace app {

namespace {

constexpr glm::vec3 up{0, 1, 0};
constexpr int directions = 16;
constexpr float cover_distances[] = {2.5f, 5.0f};
constexpr float waypoint_distance = 9.0f;
// A way counts as open when the walk gets at least this far along it.
constexpr float open_share = 0.6f;
// Only the map stops a walk or hides a head: neither the player nor the enemies do.
constexpr std::uint32_t map_mask =
    engine::mask_without(kit::player_layer) & engine::mask_without(kit::EnemyAI::enemy_layer);

// A unit vector on the ground: 0 degrees is -Z and 90 degrees is +X.
glm::vec3 on_ground(float degrees) {
    const float angle = glm::radians(degrees);
    return {std::sin(angle), 0.0f, -std::cos(angle)};
}

// Where the player's body ends up walking from the feet by a step.
glm::vec3 walk(engine::World& world, const glm::vec3& feet, const glm::vec3& step) {
    // slide_move works on the body's centre, so the feet are raised by the radius and lowered
    // again afterwards.
    const glm::vec3 centre = feet + up * kit::Walker::body_radius;
    return world.service<engine::PhysicsSpace>().slide_move(centre, step, kit::Walker::body_radius,
                                                            map_mask) -
           up * kit::Walker::body_radius;
}

bool hidden(engine::World& world, const glm::vec3& spot, const std::vector<glm::vec3>& eyes) {
    auto& space = world.service<engine::PhysicsSpace>();
    const glm::vec3 head = eye_above(spot);
    for (const glm::vec3& eye : eyes) {
        const glm::vec3 to_head = head - eye;
        // One clear ray is enough to reject the spot. With no eyes the answer would be true, so
        // cover_from turns away an empty list first.
        if (!space.ray_cast(eye, to_head, glm::length(to_head), map_mask)) return false;
    }
    return true;
}

float flat_distance(glm::vec3 a, glm::vec3 b) {
    a.y = b.y = 0.0f;
    return glm::distance(a, b);
}

}  // namespace

glm::vec3 eye_above(const glm::vec3& feet) {
    return feet + up * kit::Walker::standing_eye_height;
}

std::optional<glm::vec3> cover_from(engine::World& world, const glm::vec3& feet,
                                    const std::vector<glm::vec3>& enemy_eyes) {
    if (enemy_eyes.empty()) return std::nullopt;
    for (float distance : cover_distances) {
        for (int i = 0; i < directions; ++i) {
            const glm::vec3 wanted = on_ground(360.0f * i / directions) * distance;
            const glm::vec3 spot = walk(world, feet, wanted);
            // At distance 2.5 the walk has to get 1.5 away on the flat, at 5 it has to get 3.
            if (flat_distance(spot, feet) < open_share * distance) continue;
            if (hidden(world, spot, enemy_eyes)) return spot;
        }
    }
    return std::nullopt;
}

std::optional<glm::vec3> waypoint_towards(engine::World& world, const glm::vec3& feet,
                                          const glm::vec3& bearing,
                                          std::optional<glm::vec3> not_towards) {
    std::vector<std::pair<float, glm::vec3>> ways;
    for (int i = 0; i < directions; ++i) {
        const glm::vec3 way = on_ground(360.0f * i / directions);
        // For a unit not_towards, 0.9 is about 26 degrees, wider than the 22.5 between directions,
        // so a way just tried goes out along with its neighbour on either side.
        if (not_towards && glm::dot(way, *not_towards) > 0.9f) continue;
        ways.emplace_back(glm::dot(way, bearing), way);
    }
    // Ways leading off from the bearing stay at the end of the list, so one of them is taken when
    // nothing better is open.
    std::sort(ways.begin(), ways.end(),
              [](const auto& a, const auto& b) { return a.first > b.first; });
    for (const auto& [fit, way] : ways) {
        const glm::vec3 spot = walk(world, feet, way * waypoint_distance);
        if (flat_distance(spot, feet) >= open_share * waypoint_distance) return spot;
    }
    return std::nullopt;
}

}  // namespace app
