// What the enemies' way to the player costs on the real mission map: sampling the walkable
// ground once per mission, working the way out again when the player moves to another cell, and
// a mission frame in which every enemy is still coming for a player it has not found.

#include <benchmark/benchmark.h>

#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/World.h"
#include "kit/ApproachGrid.h"
#include "kit/EnemyAI.h"
#include "kit/PlayerHealth.h"
#include "kit/Templates.h"
#include "mission/InGameGUI.h"
#include "mission/KitNames.h"
#include "mission/game_starter.h"
#include "tests/benchmarks/BenchmarkMission.h"

namespace {

kit::ApproachGrid& mission_grid(engine::World& world) {
    return *world.find_component<kit::ApproachGrid>();
}

void BM_ApproachGridSamplesTheMap(benchmark::State& state) {
    engine::World world;
    open_mission(world);
    const kit::ApproachGrid& mission = mission_grid(world);
    for (auto _ : state) {
        state.PauseTiming();
        auto& grid = world.active_scene().create_object("grid").add<kit::ApproachGrid>();
        grid.min_corner = mission.min_corner;
        grid.max_corner = mission.max_corner;
        state.ResumeTiming();
        benchmark::DoNotOptimize(grid.is_walkable({0, 0, 0}));
        state.PauseTiming();
        grid.object().destroy();
        world.run_frame();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ApproachGridSamplesTheMap)->Unit(benchmark::kMillisecond);

// The target hops between two far cells, so every call works the way out across the map.
void BM_ApproachWayWorkedOutAgain(benchmark::State& state) {
    engine::World world;
    open_mission(world);
    kit::ApproachGrid& grid = mission_grid(world);
    grid.refresh_seconds = 0.0f;
    const glm::vec3 from{70, 0, 70};
    const glm::vec3 targets[] = {{-60, 0, -70}, {-70, 0, -60}};
    int hop = 0;
    for (auto _ : state) benchmark::DoNotOptimize(grid.next_step(from, targets[++hop % 2]));
}
BENCHMARK(BM_ApproachWayWorkedOutAgain)->Unit(benchmark::kMicrosecond);

// Enemies that cannot see stay out of the fight and keep walking the grid, so each frame is the
// approach's whole cost.
void BM_MissionFrameWithApproachingEnemies(benchmark::State& state) {
    const int enemies = static_cast<int>(state.range(0));
    engine::World world;
    open_mission(world);
    if (auto* starter = world.find_component<game_starter>()) starter->start_the_game();
    if (auto* gui = world.find_component<InGameGUI>()) gui->time_remain = 1e9f;
    const engine::Template enemy = kit::enemy_template(kit_names());
    for (int i = 0; i < enemies; ++i) {
        const float x = -75.0f + 150.0f * static_cast<float>(i % 10) / 9.0f;
        const float z = i % 20 < 10 ? -75.0f : 75.0f;
        world.instantiate(enemy, {x, 0, z}, glm::quat(1, 0, 0, 0));
    }
    for (kit::EnemyAI* ai : world.find_components<kit::EnemyAI>()) {
        ai->IsAllowToAttack = true;
        ai->sight_distance = 0.0f;
    }
    for (int frame = 0; frame < 60; ++frame) world.run_frame();
    for (auto _ : state) world.run_frame();
}
BENCHMARK(BM_MissionFrameWithApproachingEnemies)
    ->Arg(10)
    ->Arg(50)
    ->Arg(200)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
