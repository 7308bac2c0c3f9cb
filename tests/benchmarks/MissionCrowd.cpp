#include "tests/benchmarks/MissionCrowd.h"

#include <chrono>
#include <cmath>
#include <cstddef>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/World.h"
#include "engine/physics/Layers.h"
#include "engine/physics/PhysicsSpace.h"
#include "kit/EnemyAI.h"
#include "kit/EnemyHealth.h"
#include "kit/PlayerHealth.h"
#include "kit/Templates.h"
#include "mission/EnemyWaveSystem.h"
#include "mission/InGameGUI.h"
#include "mission/KitNames.h"
#include "mission/game_starter.h"
#include "tests/benchmarks/BenchmarkMission.h"

namespace mission_crowd {

namespace {

constexpr float unkillable = 1e9f;
// The clock must not run out however many frames the benchmark asks for.
constexpr float endless_seconds = 1e9f;
// Enemies sharing a spawn point stand on a spiral around it, this far apart ring to ring.
constexpr float ring_spacing = 0.8f;
// The golden angle (radians): however many enemies share a point, no two face one way from it.
constexpr float golden_angle = 2.3999632f;

// Where the extra enemy number `index` stands: around one spawn point after another, each as
// far from it as a walk in its direction gets before a wall, so none stands inside a building.
glm::vec3 standing_spot(engine::World& world, const std::vector<glm::vec3>& points, int index) {
    const auto count = static_cast<int>(points.size());
    const glm::vec3 point = points[static_cast<std::size_t>(index % count)];
    const float distance = ring_spacing * static_cast<float>(1 + index / count);
    const float angle = golden_angle * static_cast<float>(index);
    const glm::vec3 lift{0.0f, kit::EnemyAI::body_radius + 0.05f, 0.0f};
    const glm::vec3 step = distance * glm::vec3(std::cos(angle), 0.0f, std::sin(angle));
    const glm::vec3 reached = world.service<engine::PhysicsSpace>().slide_move(
        point + lift, step, kit::EnemyAI::body_radius,
        engine::mask_without(kit::EnemyAI::enemy_layer));
    return {reached.x, point.y, reached.z};
}

std::vector<glm::vec3> spawn_points(const engine::World& world) {
    std::vector<glm::vec3> points;
    const auto* waves = world.find_component<EnemyWaveSystem>();
    if (!waves || !waves->StarterScript) return points;
    for (const auto& point : waves->StarterScript->SpawningPoints) {
        if (point) points.push_back(point->transform().position());
    }
    return points;
}

}  // namespace

int live_enemies(const engine::World& world) {
    int live = 0;
    for (const kit::EnemyHealth* enemy : world.find_components<kit::EnemyHealth>()) {
        if (!enemy->is_dead) ++live;
    }
    return live;
}

// Opens the mission the way a returning player meets it (no tutorial) and presses start.
void start_mission(engine::World& world) {
    open_mission(world);
    if (auto* starter = world.find_component<game_starter>()) starter->start_the_game();
}

// The player's auto-fire keeps shooting at whoever crosses the crosshair, as in a real fight,
// but nobody dies: the crowd stays the same size and the mission does not end.
void keep_mission_going(engine::World& world) {
    if (auto* health = world.find_component<kit::PlayerHealth>()) {
        health->max_hit_points = unkillable;
        health->hit_points = unkillable;
    }
    for (kit::EnemyHealth* enemy : world.find_components<kit::EnemyHealth>()) {
        enemy->hit_points = unkillable;
    }
    if (auto* gui = world.find_component<InGameGUI>()) gui->time_remain = endless_seconds;
}

// Tops the mission's own enemies up to `wanted`, all allowed to attack.
bool fill_with_enemies(engine::World& world, int wanted) {
    const std::vector<glm::vec3> points = spawn_points(world);
    if (points.empty()) return false;
    const engine::Template enemy = kit::enemy_template(kit_names());
    for (int index = 0; live_enemies(world) < wanted; ++index) {
        world.instantiate(enemy, standing_spot(world, points, index), glm::quat(1, 0, 0, 0));
    }
    for (kit::EnemyAI* ai : world.find_components<kit::EnemyAI>()) ai->IsAllowToAttack = true;
    return true;
}

bool mission_still_running(const engine::World& world, int enemies) {
    const auto* gui = world.find_component<InGameGUI>();
    return gui && !gui->is_game_ended && live_enemies(world) == enemies;
}

}  // namespace mission_crowd
