// What a mission frame costs in a browser page, drawing included: the window benchmark's crowd
// of live enemies (?enemies=N, default 10) seen through the player's eyes, for ?frames=N frames
// (default 300) after a warm-up. The page's console gets one line:
//   "page frames: N enemies, F frames, median W ms of work, median I ms between frames"
// where the work is the game's own frame (input, world, drawing calls) and the interval the
// time between the browser's frames, which also holds the drawing the browser does after it.
#include <emscripten.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "app/desktop/DesktopFrontEnd.h"
#include "scenes/GameTypes.h"
#include "tests/benchmarks/MissionCrowd.h"

namespace {

constexpr int warm_up_frames = 120;

EM_JS(int, page_number, (const char* name, int fallback), {
    const value = new URLSearchParams(location.search).get(UTF8ToString(name));
    return value ? Number(value) : fallback;
});

struct Bench {
    std::unique_ptr<engine::World> world;
    std::unique_ptr<desktop::DesktopFrontEnd> window;
    int enemies = 0;
    int frames = 0;
    int done = 0;
    double last_start = 0;
    std::vector<double> work;
    std::vector<double> intervals;
};

Bench bench;

double median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void frame() {
    const double start = emscripten_get_now();
    bench.window->before_frame();
    bench.world->run_frame();
    bench.window->after_frame();
    const double end = emscripten_get_now();
    if (++bench.done > warm_up_frames) {
        bench.work.push_back(end - start);
        if (bench.last_start > 0) bench.intervals.push_back(start - bench.last_start);
    }
    bench.last_start = start;
    if (bench.done < warm_up_frames + bench.frames) return;
    emscripten_cancel_main_loop();
    const bool kept = mission_crowd::mission_still_running(*bench.world, bench.enemies);
    std::printf(
        "page frames: %d enemies, %d frames, median %.2f ms of work, median %.2f ms "
        "between frames%s\n",
        bench.enemies, bench.frames, median(bench.work), median(bench.intervals),
        kept ? "" : " (the mission ended or lost enemies)");
}

}  // namespace

int main() {
    bench.enemies = page_number("enemies", 10);
    bench.frames = page_number("frames", 300);
    register_game_types();
    bench.world = std::make_unique<engine::World>();
    mission_crowd::start_mission(*bench.world);
    if (!mission_crowd::fill_with_enemies(*bench.world, bench.enemies)) {
        std::printf("page frames: the mission has no spawn points\n");
        return 1;
    }
    mission_crowd::keep_mission_going(*bench.world);
    std::string why;
    bench.window = desktop::DesktopFrontEnd::open(*bench.world, why);
    if (!bench.window) {
        std::printf("page frames: no drawing: %s\n", why.c_str());
        return 1;
    }
    emscripten_set_main_loop(frame, 0, false);
    return 0;
}
