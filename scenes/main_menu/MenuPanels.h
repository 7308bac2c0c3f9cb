#pragma once

#include "engine/core/SceneObject.h"

class main_menu_1;

// The main menu's panels, each wired to the menu component.
namespace menu_panels {

engine::SceneObject& main_panel(engine::SceneObject& canvas, main_menu_1& menu);
engine::SceneObject& settings(engine::SceneObject& canvas, main_menu_1& menu);
engine::SceneObject& level_selection(engine::SceneObject& canvas, main_menu_1& menu);
engine::SceneObject& languages(engine::SceneObject& canvas, main_menu_1& menu);
// The exit prompt, the rate-us pop-up and the reward panel, wired into the menu component.
void prompts(engine::SceneObject& canvas, main_menu_1& menu);

}  // namespace menu_panels
