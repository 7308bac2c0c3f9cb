#include "menus/test_weapon_selection.h"

#include <array>
#include <string>

#include "contracts/SceneNames.h"
#include "engine/core/World.h"
#include "engine/ui/RectArea.h"
#include "engine/ui/Widgets.h"
#include "menus/weapon_selection.h"
#include "startup/game_data.h"

ENGINE_DESCRIBE(test_weapon_selection) {
    t.field(ENGINE_NAMED(weapon_sel_menu))
        .operation(ENGINE_NAMED(select_weapon_selection))
        .operation(ENGINE_NAMED(load_prev_scene))
        .operation(ENGINE_NAMED(next_scene));
}

namespace {

struct DebugButton {
    const char* label;
    void (test_weapon_selection::*operation)();
    float height;
};

// Square buttons down the screen's left edge, their heights measured from the top.
constexpr float debug_button_side = 100.0f;
constexpr std::array<DebugButton, 3> debug_buttons = {{
    {"select_weapon_selection", &test_weapon_selection::select_weapon_selection, 0.0f},
    {"load_prev scene", &test_weapon_selection::load_prev_scene, 150.0f},
    {"next scene", &test_weapon_selection::next_scene, 250.0f},
}};

}  // namespace

void test_weapon_selection::started() {
    log_selected_weapon();
    if (!weapon_selection::is_weapon_selection) add_debug_buttons();
}

void test_weapon_selection::log_selected_weapon() {
    game_data* record = game_data::Instance();
    if (!record) return;
    auto& log = world().log();
    log.debug("Weapon no = " + std::to_string(record->get_ist_weapon_no()));
    log.debug("clip size = " + std::to_string(record->ist_clip_size));
    log.debug("damage = " + std::to_string(record->ist_damage));
    log.debug("zoom = " + std::to_string(record->zoom));
}

void test_weapon_selection::add_debug_buttons() {
    engine::SceneObject& canvas = object().add_child("debug_buttons");
    canvas.add<engine::Canvas>().sort_order = 100;
    for (const DebugButton& entry : debug_buttons) {
        engine::SceneObject& button = canvas.add_child(entry.label);
        auto& area = button.add<engine::RectArea>();
        area.anchor_min = area.anchor_max = area.pivot = {0.0f, 1.0f};
        area.offset = {0.0f, -entry.height};
        area.size = {debug_button_side, debug_button_side};
        button.add<engine::Image>();
        button.add<engine::Button>().on_click.bind(*this, entry.operation);
        button.add<engine::Text>().text = entry.label;
    }
}

void test_weapon_selection::select_weapon_selection() {
    if (weapon_sel_menu) weapon_sel_menu->set_active(true);
}

void test_weapon_selection::load_prev_scene() {
    world().load_scene(scene_names::weapon_selection);
}

void test_weapon_selection::next_scene() {
    world().load_scene(scene_names::test_weapon_selection);
}
