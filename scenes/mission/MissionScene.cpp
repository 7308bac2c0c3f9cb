#include "scenes/mission/MissionScene.h"

#include "scenes/common/CommonObjects.h"
#include "scenes/common/UiKit.h"

void build_mission_scene(engine::Scene& scene) {
    common_objects::main_camera(scene);
    engine::SceneObject& canvas = ui_kit::canvas(scene, "canvas");
    engine::SceneObject& hud = ui_kit::panel(canvas, "hud", {0, 0, 0, 0});
    ui_kit::text(hud, "mission_title", "MISSION", {0, 300}, {600, 60}, 40);
    common_objects::loading_panel(canvas, {&hud});
}
