/*
 * Registers the game's five scenes, each as a name, the function that builds it and a number of
 * preparation frames.
 */
#include "scenes/GameScenes.h"

#include "contracts/SceneNames.h"
#include "engine/scenes/BuildList.h"
#include "scenes/main_menu/MainMenuScene.h"
#include "scenes/mission/MissionScene.h"
#include "scenes/preloading/PreloadingScene.h"
#include "scenes/weapon_debug/WeaponDebugScene.h"

void add_game_scenes(engine::BuildList& build_list) {
    // Preparation frames stand for the time the loader spends on each scene's content.
    build_list.add(scene_names::preloading, build_preloading_scene, 0);
    build_list.add(scene_names::main_menu, build_main_menu_scene, 90);
    build_list.add(scene_names::mission, build_mission_scene, 150);
    build_list.add(scene_names::weapon_selection, build_weapon_debug_scene, 30);
    // Shares its builder with the line above, so loading either name builds the same scene.
    build_list.add(scene_names::test_weapon_selection, build_weapon_debug_scene, 30);
}
