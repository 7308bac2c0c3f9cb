// What a web fault does to the frames of the main menu: the menu as the game builds it, with the
// ads object downloading from a local web space that fails in one way, measured frame by frame
// from the first request until every request has ended. The counters give the median and the
// longest frame of that stretch; a fault that stalled the main thread would show as a longest
// frame far above the median.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "ads/AdManager.h"
#include "ads/Get_Data_From_Server.h"
#include "ads/HouseAdSettings.h"
#include "engine/core/World.h"
#include "scenes/GameScenes.h"
#include "scenes/GameTypes.h"
#include "tests/support/LocalHttpServer.h"

namespace {

using test_support::Route;

struct Fault {
    const char* name;
    Route catalogue;
    Route pictures;
};

std::string whole_catalogue() {
    std::string body;
    for (int k = 1; k <= 21; ++k) body += "com.pub.game" + std::string(1, char('a' + k)) + ",Game,";
    return body;
}

// A catalogue far beyond any real one (a few kilobytes): one line of about 15 MB, or 620,000
// short lines.
std::string hostile_catalogue(const std::string& entry, std::size_t entries) {
    std::string body;
    body.reserve(entry.size() * entries);
    for (std::size_t i = 0; i < entries; ++i) body += entry;
    return body;
}

const std::vector<Fault>& faults() {
    static const std::vector<Fault> all = {
        {"refused connection", {}, {}},
        {"server that never answers", {200, "", Route::Manner::silent}, {}},
        {"HTTP 500", {500, "down"}, {}},
        {"truncated body", {200, whole_catalogue(), Route::Manner::truncated}, {}},
        {"50 MB body", {200, std::string(50u << 20, 'a')}, {}},
        {"picture that is not a picture", {200, whole_catalogue()}, {200, "<html></html>"}},
        {"15 MB single-line catalogue",
         {200, hostile_catalogue("com.pub.gameb,Game,", (15u << 20) / 19)},
         {}},
        {"620,000-line catalogue", {200, hostile_catalogue("com.pub.gamec,Game,\n", 620000)}, {}},
        {"no web space (the same frames without any request)", {}, {}},
    };
    return all;
}

void serve(test_support::LocalHttpServer& server, const Fault& fault) {
    server.route("/tmb/com.tamberlo.game/compaign.html", fault.catalogue);
    server.route("/tmb/com.tamberlo.game/ads.jpg", fault.pictures);
    for (int n = 1; n <= 5; ++n)
        server.route("/tmb/inst/" + std::to_string(n) + ".jpg", fault.pictures);
}

constexpr long baseline_fault = 8;
constexpr std::size_t shortest_window = 120;

// The value below which the given share of the values lie.
double quantile(std::vector<double> values, double share) {
    std::sort(values.begin(), values.end());
    return values[static_cast<std::size_t>(share * static_cast<double>(values.size() - 1))];
}

void BM_MenuFramesDuringAWebFault(benchmark::State& state) {
    const Fault& fault = faults()[static_cast<std::size_t>(state.range(0))];
    register_game_types();
    test_support::LocalHttpServer server;
    const auto kind = state.range(0);
    serve(server, fault);
    engine::World world;
    house_ad_settings(world).web_space = kind == 0 ? test_support::refused_address() + "tmb/"
                                         : kind == baseline_fault ? "off"
                                                                  : server.url("/tmb/");
    world.web().set_limits({2.0, 3.0, 16u << 20, 4096});
    world.prefs().set_int("PlayerConsent", 1);
    add_game_scenes(world.build_list());
    world.open_scene_now("main_menu");
    engine::SceneObject& ads = world.active_scene().create_object("ads_obj");
    ads.add<AdManager>();
    ads.add<Get_Data_From_Server>();
    std::vector<double> frames;
    for (auto _ : state) {
        engine::WebQuietFrames web_quiet(world.web());
        int quiet = 0;
        frames.clear();
        // Paced as the game is, a frame every 1/60 s, until every request ended and for two
        // seconds at least, so every case is measured over as many frames.
        while (quiet < 3 || frames.size() < shortest_window) {
            const auto begin = std::chrono::steady_clock::now();
            world.run_frame();
            const auto end = std::chrono::steady_clock::now();
            frames.push_back(std::chrono::duration<double, std::milli>(end - begin).count());
            quiet = web_quiet.observe();
            std::this_thread::sleep_until(begin + std::chrono::microseconds(16667));
        }
    }
    const double middle = quantile(frames, 0.5);
    const double longest = quantile(frames, 1.0);
    state.SetLabel(fault.name);
    state.counters["frames"] = static_cast<double>(frames.size());
    state.counters["median_ms"] = middle;
    state.counters["p99_ms"] = quantile(frames, 0.99);
    state.counters["longest_ms"] = longest;
    state.counters["longest_over_median"] = longest / middle;
}

BENCHMARK(BM_MenuFramesDuringAWebFault)
    ->DenseRange(0, baseline_fault)
    ->Iterations(1)
    // One stretch of frames can meet a busy machine: five of each, and their median.
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

}  // namespace
