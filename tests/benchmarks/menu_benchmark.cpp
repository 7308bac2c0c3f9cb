// What one frame of the main menu costs with a panel on screen and its motions running. The
// weapon shop has the most of them: its panel slides in (shown anew every 40 frames, so a slide
// is always under way), the weapon on show turns on its stand under a drag that lasts the whole
// run, and the coins turn. Level selection, with its 390 level buttons, is the panel with the
// most widgets.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>

#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/ui/Widgets.h"
#include "scenes/GameScenes.h"
#include "scenes/GameTypes.h"
#include "startup/GameManager1.h"
#include "ui_fx/RotatingCharacters.h"

namespace {

constexpr double frame_budget_seconds = 1.0 / 60.0;
// A slide at the menu's pace takes about 30 frames; each one is started over after this many.
constexpr int frames_per_showing = 40;
// Where the weapon on show stands on the screen.
constexpr glm::vec2 on_the_weapon{640, 453};

enum class Panel { weapon_shop = 0, level_selection = 1 };

engine::SceneObject* open_menu_on(engine::World& world, Panel panel) {
    register_game_types();
    engine::reset_run_statics();
    world.prefs().set_int("language_selected", 1);
    add_game_scenes(world.build_list());
    world.open_scene_now("main_menu");
    world.run_frame();
    const char* button = panel == Panel::weapon_shop ? "canvas/main_menu_panel/weapons_button"
                                                     : "canvas/main_menu_panel/play_button";
    engine::SceneObject* opener = world.find_object(button);
    if (!opener || !opener->get<engine::Button>()) return nullptr;
    opener->get<engine::Button>()->click();
    world.run_frame();
    return world.find_object(panel == Panel::weapon_shop ? "canvas/Weapon_Selection"
                                                         : "canvas/level_selection_panel");
}

// Moves the finger one pixel to one side or the other, so every frame turns the weapon.
void keep_dragging(engine::World& world, int frame) {
    const float side = frame % 2 == 0 ? 1.0f : -1.0f;
    world.input().queue_pointer(
        {0, on_the_weapon + glm::vec2(side, 0.0f), engine::PointerPhase::moved});
}

bool dragged_all_along(const engine::World& world) {
    const auto* viewer = world.find_component<RotatingCharacters>();
    return viewer && std::abs(viewer->LastMousePos.x - on_the_weapon.x) == 1.0f;
}

void BM_MenuFrameWithMotions(benchmark::State& state) {
    const auto panel = static_cast<Panel>(state.range(0));
    engine::World world;
    engine::SceneObject* shown = open_menu_on(world, panel);
    if (!shown || !shown->active_in_hierarchy()) {
        state.SkipWithError("the menu did not open the panel");
        return;
    }
    const bool shop = panel == Panel::weapon_shop;
    if (shop) world.input().queue_pointer({0, on_the_weapon, engine::PointerPhase::down});
    world.run_frame();

    int frame = 0;
    const auto began = std::chrono::steady_clock::now();
    for (auto _ : state) {
        if (++frame % frames_per_showing == 0) {
            shown->set_active(false);
            shown->set_active(true);
        }
        if (shop) keep_dragging(world, frame);
        world.run_frame();
    }
    const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - began;
    if (shop && !dragged_all_along(world)) {
        state.SkipWithError("the drag did not reach the weapon on show");
        return;
    }
    state.counters["budget_share_60Hz"] =
        spent.count() / frame_budget_seconds / static_cast<double>(state.iterations());
}
BENCHMARK(BM_MenuFrameWithMotions)
    ->ArgName("panel")
    ->Arg(static_cast<int>(Panel::weapon_shop))
    ->Arg(static_cast<int>(Panel::level_selection))
    ->Unit(benchmark::kMicrosecond);

}  // namespace
