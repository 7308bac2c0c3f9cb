// What a frame costs in the window, drawing included: the main menu over the village backdrop,
// and the mission with a crowd of live enemies seen through the player's eyes. Run it on a
// display; under Xvfb it measures Mesa's software renderer.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "app/desktop/DesktopFrontEnd.h"
#include "scenes/GameScenes.h"
#include "scenes/GameTypes.h"
#include "tests/benchmarks/MissionCrowd.h"

namespace {

constexpr int warm_up_frames = 120;

void drawn_frame(engine::World& world, desktop::DesktopFrontEnd& window) {
    window.before_frame();
    world.run_frame();
    window.after_frame();
}

void time_frames(benchmark::State& state, engine::World& world) {
    std::string why;
    auto window = desktop::DesktopFrontEnd::open(world, why);
    if (!window) {
        state.SkipWithError(why.c_str());
        return;
    }
    for (int frame = 0; frame < warm_up_frames; ++frame) drawn_frame(world, *window);
    for (auto _ : state) drawn_frame(world, *window);
    // The last frames' split and draws, as the frame report has them.
    const desktop::FrameTimes recent = window->frames().recent();
    state.counters["game_ms"] = recent.game_ms;
    state.counters["drawing_ms"] = recent.drawing_ms;
    state.counters["waiting_ms"] = recent.waiting_ms;
    state.counters["draw_calls"] = recent.draw_calls;
    state.counters["triangles"] = static_cast<double>(recent.triangles);
}

void BM_WindowMainMenuFrame(benchmark::State& state) {
    register_game_types();
    engine::World world;
    add_game_scenes(world.build_list());
    world.open_scene_now("main_menu");
    time_frames(state, world);
}
BENCHMARK(BM_WindowMainMenuFrame)->Unit(benchmark::kMillisecond)->Iterations(300);

void BM_WindowMissionFrameWithEnemies(benchmark::State& state) {
    const int enemies = static_cast<int>(state.range(0));
    engine::World world;
    mission_crowd::start_mission(world);
    if (mission_crowd::live_enemies(world) > enemies ||
        !mission_crowd::fill_with_enemies(world, enemies)) {
        state.SkipWithError("the mission did not open with its spawn points and few enemies");
        return;
    }
    mission_crowd::keep_mission_going(world);
    time_frames(state, world);
    if (!mission_crowd::mission_still_running(world, enemies)) {
        state.SkipWithError("the mission ended or lost enemies while it was timed");
    }
}
BENCHMARK(BM_WindowMissionFrameWithEnemies)
    ->Arg(10)
    ->Arg(50)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(300);

}  // namespace
