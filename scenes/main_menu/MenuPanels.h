#pragma once

#include "engine/core/SceneObject.h"

class main_menu_1;

// The main menu's panels, each wired to the menu component.
namespace menu_panels {

engine::SceneObject& main_panel(engine::SceneObject& canvas, main_menu_1& menu);
// The settings, with their page of keys beside them.
engine::SceneObject& settings(engine::SceneObject& canvas, main_menu_1& menu);
// The page of keys, opened from the settings and back to them.
engine::SceneObject& controls(engine::SceneObject& canvas, engine::SceneObject& settings_panel);
engine::SceneObject& level_selection(engine::SceneObject& canvas, main_menu_1& menu);
engine::SceneObject& languages(engine::SceneObject& canvas, main_menu_1& menu);
// The exit prompt, the rate-us pop-up and the reward panel, wired into the menu component.
void prompts(engine::SceneObject& canvas, main_menu_1& menu);

}  // namespace menu_panels
