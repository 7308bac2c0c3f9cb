#include "scenes/main_menu/MenuMotions.h"

#include <string>

#include "engine/anim/AnimationController.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Widgets.h"
#include "kit/WeaponModel.h"
#include "menus/main_menu_1.h"
#include "scenes/common/Motions.h"
#include "scenes/common/ShownWith.h"
#include "scenes/common/UiKit.h"
#include "ui_fx/ConstantRotations.h"
#include "ui_fx/RotatingCharacters.h"
#include "ui_fx/i_button_listner_script.h"

namespace {

using engine::SceneObject;

// Where the weapon stands in front of the menu camera: in the space between the weapon's name
// and its price, clear of every button.
constexpr glm::vec3 stage_position{0.0f, 0.45f, -3.0f};
constexpr glm::vec3 stage_size{1.6f, 0.5f, 0.4f};
// Degrees a frame: a slow turn of about a twelfth of a turn a second.
constexpr float idle_turn = 0.5f;

// The model of the weapon on show, on a turntable the player drags round; each weapon's model
// shows with its page, and the stage with the selection panel.
void build_weapon_stage(engine::Scene& scene, SceneObject& selection, int weapons) {
    SceneObject& stage = scene.create_object("weapon_stage");
    stage.transform().set_position(stage_position);
    stage.add<engine::BoxCollider>().size = stage_size;
    SceneObject& turntable = stage.add_child("weapon_turntable");
    turntable.add<rotate>().speed = idle_turn;
    stage.add<RotatingCharacters>().Character = &turntable;
    for (int weapon = 1; weapon <= weapons; ++weapon) {
        const std::string number = std::to_string(weapon);
        SceneObject& model = turntable.add_child("weapon_model_" + number);
        model.add<kit::WeaponModel>().weapon_number = weapon;
        model.set_active(false);
        if (SceneObject* page = selection.find_child("weapon_page_" + number)) {
            page->add<ShownWith>().companion = &model;
        }
    }
    stage.set_active(false);
    selection.add<ShownWith>().companion = &stage;
    // The panel's backdrop lets the drags through to the model behind it.
    if (auto* backdrop = selection.get<engine::Image>()) {
        backdrop->touch_target = false;
        backdrop->color.a = 0.0f;
    }
}

// Tucked away past the right edge until the info button slides it out.
void slide_privacy_button(SceneObject& main_panel, const motions::Library& motion) {
    SceneObject* privacy = main_panel.find_child("privacy_button");
    if (!privacy) return;
    auto& controller = privacy->add<engine::AnimationController>();
    controller.unscaled_time = true;
    controller.add_state({"move_out", motion.clip("move_out"), {{"move_out", true}}})
        .add_state({"move_back", motion.clip("move_back"), {{"move_back", true}}})
        .add_state({"tucked", motion.clip("privacy_tucked"), {}});
    engine::Button& info = ui_kit::button(main_panel, "info_button", "i", {590, -280}, {60, 60});
    auto& toggle = info.object().add<i_button_listner_script>();
    toggle.privacy_policy_button = privacy;
    info.on_click.bind(info.object(), "i_button_listner");
}

}  // namespace

void add_menu_motions(engine::Scene& scene, main_menu_1& menu, SceneObject& main_panel,
                      const WeaponShopPanels& shop, int weapons) {
    const motions::Library motion(main_panel.world().log());
    for (SceneObject* panel : {shop.selection, shop.upgrade, menu.store_panel.get()}) {
        if (panel) motions::slide_in(*panel, motion);
    }
    for (SceneObject* pop_up : {menu.reward_panel.get(), menu.rate_us_panel.get()}) {
        if (pop_up) motions::pop_up(*pop_up, motion);
    }
    if (shop.selection) build_weapon_stage(scene, *shop.selection, weapons);
    slide_privacy_button(main_panel, motion);
}
