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
#include <cstddef>
#include <vector>

#include <time.h>

#include "engine/core/World.h"
#include "tests/benchmarks/MissionCrowd.h"

namespace {

constexpr double frame_budget_seconds = 1.0 / 60.0;
constexpr int timed_frames = 3000;
// Enough frames for every enemy to spot the player and start closing in.
constexpr int warm_up_frames = 120;

using namespace mission_crowd;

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

    if (!mission_still_running(world, enemies)) {
        state.SkipWithError("the mission ended or lost enemies while it was timed");
        return;
    }
    report_frames(state, frame_seconds);
}
BENCHMARK(BM_MissionFrameWithEnemies)
    ->Arg(10)
    ->Arg(50)
    ->Arg(200)
    ->Arg(500)
    ->Arg(1000)
    ->Iterations(timed_frames)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
