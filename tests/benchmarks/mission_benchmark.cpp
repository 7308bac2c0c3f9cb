// What one frame of the real mission costs with a crowd of live enemies: the scene "1" as the
// game builds it, started past the start panel, with every enemy let loose on a player who
// cannot die, so each frame runs the enemies' sight rays, their walking sweeps, their shots and
// every mission component, as a hard fight does. Each run plays the same 3,000 frames (50 s at
// 60 Hz) and times every frame on its own, so besides the mean it reports the median frame and
// the worst one: a fight must not stutter when many enemies go for cover at once. Frames are
// timed in the CPU time of the thread, so that another process taking the core away does not
// read as a slow frame on a busy machine.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include <time.h>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/World.h"
#include "engine/physics/Layers.h"
#include "engine/physics/PhysicsSpace.h"
#include "kit/EnemyAI.h"
#include "kit/EnemyHealth.h"
#include "kit/PlayerHealth.h"
#include "kit/Templates.h"
#include "mission/EnemyWaveSystem.h"
#include "mission/GameManager.h"
#include "mission/InGameGUI.h"
#include "mission/game_starter.h"
#include "scenes/GameScenes.h"
#include "scenes/GameTypes.h"

namespace {

constexpr double frame_budget_seconds = 1.0 / 60.0;
constexpr int timed_frames = 3000;
// Enough frames for every enemy to spot the player and start closing in.
constexpr int warm_up_frames = 120;
constexpr float unkillable = 1e9f;
// The clock must not run out however many frames the benchmark asks for.
constexpr float endless_seconds = 1e9f;
// Enemies sharing a spawn point stand on a spiral around it, this far apart ring to ring.
constexpr float ring_spacing = 0.8f;
// The golden angle (radians): however many enemies share a point, no two face one way from it.
constexpr float golden_angle = 2.3999632f;

int live_enemies(const engine::World& world) {
    int live = 0;
    for (const kit::EnemyHealth* enemy : world.find_components<kit::EnemyHealth>()) {
        if (!enemy->is_dead) ++live;
    }
    return live;
}

// Opens the mission the way a returning player meets it (no tutorial) and presses start.
void start_mission(engine::World& world) {
    register_game_types();
    GameManager::reset_run();
    world.prefs().set_int("TutFirstLevel", 1);
    world.prefs().set_int("TutSecondLevel", 1);
    add_game_scenes(world.build_list());
    world.open_scene_now("1");
    world.run_frame();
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

// Tops the mission's own enemies up to `wanted`, all allowed to attack.
bool fill_with_enemies(engine::World& world, int wanted) {
    const std::vector<glm::vec3> points = spawn_points(world);
    if (points.empty()) return false;
    const engine::Template enemy = kit::enemy_template();
    for (int index = 0; live_enemies(world) < wanted; ++index) {
        world.instantiate(enemy, standing_spot(world, points, index), glm::quat(1, 0, 0, 0));
    }
    for (kit::EnemyAI* ai : world.find_components<kit::EnemyAI>()) ai->IsAllowToAttack = true;
    return true;
}

double thread_seconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

double median_of(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

void report_frames(benchmark::State& state, const std::vector<double>& seconds) {
    if (seconds.empty()) return;
    const double median = median_of(seconds);
    const double worst = *std::max_element(seconds.begin(), seconds.end());
    double total = 0.0;
    for (double frame : seconds) total += frame;
    state.counters["median_us"] = median * 1e6;
    state.counters["worst_us"] = worst * 1e6;
    state.counters["worst_to_median"] = worst / median;
    state.counters["budget_share_60Hz"] =
        total / frame_budget_seconds / static_cast<double>(seconds.size());
}

// Why the timed frames do not count, if they do not.
const char* fault_after_timing(const engine::World& world, int enemies) {
    const auto* gui = world.find_component<InGameGUI>();
    if (!gui || gui->is_game_ended) return "the mission ended while it was timed";
    if (live_enemies(world) != enemies) return "enemies died while the mission was timed";
    return nullptr;
}

void BM_MissionFrameWithEnemies(benchmark::State& state) {
    const int enemies = static_cast<int>(state.range(0));
    engine::World world;
    start_mission(world);
    if (live_enemies(world) > enemies || !fill_with_enemies(world, enemies)) {
        state.SkipWithError("the mission did not open with its spawn points and few enemies");
        return;
    }
    keep_mission_going(world);
    for (int frame = 0; frame < warm_up_frames; ++frame) world.run_frame();

    std::vector<double> frame_seconds;
    frame_seconds.reserve(timed_frames);
    for (auto _ : state) {
        const double began = thread_seconds();
        world.run_frame();
        frame_seconds.push_back(thread_seconds() - began);
    }

    if (const char* fault = fault_after_timing(world, enemies)) {
        state.SkipWithError(fault);
        return;
    }
    report_frames(state, frame_seconds);
}
BENCHMARK(BM_MissionFrameWithEnemies)
    ->Arg(10)
    ->Arg(50)
    ->Arg(200)
    ->Arg(500)
    ->Iterations(timed_frames)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
