// What one frame of the real mission costs with a crowd of live enemies: the scene "1" as the
// game builds it, started past the start panel, with every enemy let loose on a player who
// cannot die, so each frame runs the enemies' sight rays, their walking sweeps, their shots and
// every mission component, as a hard fight does.

#include <benchmark/benchmark.h>

#include <chrono>

#include "engine/core/World.h"
#include "tests/benchmarks/MissionCrowd.h"

namespace {

constexpr double frame_budget_seconds = 1.0 / 60.0;
// Enough frames for every enemy to spot the player and start closing in.
constexpr int warm_up_frames = 120;

using namespace mission_crowd;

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

    const auto began = std::chrono::steady_clock::now();
    for (auto _ : state) world.run_frame();
    const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - began;

    if (!mission_still_running(world, enemies)) {
        state.SkipWithError("the mission ended or lost enemies while it was timed");
        return;
    }
    state.counters["budget_share_60Hz"] =
        spent.count() / frame_budget_seconds / static_cast<double>(state.iterations());
}
BENCHMARK(BM_MissionFrameWithEnemies)->Arg(10)->Arg(50)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace
