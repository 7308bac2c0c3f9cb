/*
 * Sets up types, preferences and the scene list, then opens scene "1" in the caller's world.
 */
#include "tests/benchmarks/BenchmarkMission.h"

#include "engine/core/Reflection.h"
#include "engine/prefs/PreferenceStore.h"
#include "mission/GameManager.h"
#include "scenes/GameScenes.h"
#include "scenes/GameTypes.h"

void open_mission(engine::World& world) {
    register_game_types();
    engine::reset_run_statics();
    world.prefs().set_int("TutFirstLevel", 1);
    world.prefs().set_int("TutSecondLevel", 1);
    add_game_scenes(world.build_list());
    world.open_scene_now("1");
    // The first frame runs every started(), so callers get started components.
    world.run_frame();
}
