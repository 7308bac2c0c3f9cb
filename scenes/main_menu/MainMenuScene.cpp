#include "scenes/main_menu/MainMenuScene.h"

#include "scenes/common/CommonObjects.h"
#include "scenes/common/UiKit.h"

void build_main_menu_scene(engine::Scene& scene) {
    common_objects::main_camera(scene);
    common_objects::run_settings(scene);
    engine::SceneObject& canvas = ui_kit::canvas(scene, "canvas");
    engine::SceneObject& menu = ui_kit::panel(canvas, "menu_panel", {0.08f, 0.1f, 0.08f, 1});
    ui_kit::text(menu, "title", "TAMBERLO", {0, 200}, {900, 120}, 72);
    common_objects::loading_panel(canvas, {&menu});
}
