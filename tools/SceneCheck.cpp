/*
 * Opens each scene of the game's build list in a fresh world and collects the engine's report on
 * it, in list order. Types are registered once, before any world opens a scene.
 */
#include "tools/SceneCheck.h"

#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/scenes/BuildList.h"
#include "scenes/GameScenes.h"
#include "scenes/GameTypes.h"

namespace {

SceneCheckResult check_scene(const std::string& first, const std::string& scene) {
    // Statics outlive a world, so without this reset one scene's check could affect the next.
    engine::reset_run_statics();
    engine::World world;
    add_game_scenes(world.build_list());
    if (scene != first) world.open_scene_now(first);
    world.open_scene_now(scene);
    return {scene, engine::check_open_scenes(world)};
}

}  // namespace

std::vector<SceneCheckResult> check_game_scenes() {
    register_game_types();
    engine::BuildList scenes;
    add_game_scenes(scenes);
    std::vector<SceneCheckResult> results;
    for (std::size_t i = 0; i < scenes.size(); ++i) {
        results.push_back(check_scene(scenes.at(0)->name, scenes.at(static_cast<int>(i))->name));
    }
    engine::reset_run_statics();
    return results;
}
