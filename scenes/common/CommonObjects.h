#pragma once

#include <vector>

#include "engine/core/Scene.h"

// Objects every scene of the game carries.
namespace common_objects {

// The main camera with the interface sound player and its clips.
engine::SceneObject& main_camera(engine::Scene& scene);
// Gives an object an audio source and the interface sound player with its clips.
void add_ui_sound_player(engine::SceneObject& object);
// The run-wide settings holder, which reads the saved mute flags and keys when it wakes.
engine::SceneObject& run_settings(engine::Scene& scene);
// The game's loading screen, its emblem under its name, for a loader to add its bar to.
engine::SceneObject& loading_screen(engine::SceneObject& canvas);
// The loading screen between scenes, hidden until a button asks for a scene; `hide` lists what
// it puts away when it appears.
engine::SceneObject& loading_panel(engine::SceneObject& canvas,
                                   const std::vector<engine::SceneObject*>& hide);

}  // namespace common_objects
