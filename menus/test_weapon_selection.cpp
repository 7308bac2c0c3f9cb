/*
 * Draws a column of debug buttons from a table and runs the member function stored with the
 * pressed one. At start it logs the selected weapon's record, if there is one. The static flag of
 * weapon_selection is read on each draw, and while it is set no button is drawn.
 */
#include "menus/test_weapon_selection.h"

#include <array>
#include <string>

#include "engine/core/World.h"
#include "menus/weapon_selection.h"
#include "startup/SceneNames.h"
#include "startup/game_data.h"

ENGINE_DESCRIBE(test_weapon_selection) {
    t.field(ENGINE_NAMED(weapon_sel_menu))
        .field(ENGINE_NAMED(store_screen))
        .field(ENGINE_NAMED(store1_screen))
        .operation(ENGINE_NAMED(select_weapon_selection))
        .operation(ENGINE_NAMED(load_prev_scene))
        .operation(ENGINE_NAMED(next_scene))
        .operation(ENGINE_NAMED(open_store))
        .operation(ENGINE_NAMED(open_store1));
}

namespace {

// One row of the table. The name identifies the button to the drawing call and the label is its
// text, which may be shorter, as with open_store and store.
struct DebugButton {
    const char* name;
    const char* label;
    void (test_weapon_selection::*operation)();
    float height;
};

// Square buttons down the screen's left edge, their heights measured from the top.
constexpr float debug_button_side = 100.0f;
// Small enough for "load_prev" to fit on one line.
constexpr int debug_font_size = 16;
constexpr engine::Color debug_grey{0.3f, 0.3f, 0.34f, 1};
// With sides of 100, the first button ends at 100 and the second starts at 150, leaving a gap of
// 50. The others follow in steps of 100 and touch. A new row needs the array size raised too.
constexpr std::array<DebugButton, 5> debug_buttons = {{
    {"select_weapon_selection", "select_weapon_selection",
     &test_weapon_selection::select_weapon_selection, 0.0f},
    {"load_prev scene", "load_prev scene", &test_weapon_selection::load_prev_scene, 150.0f},
    {"next scene", "next scene", &test_weapon_selection::next_scene, 250.0f},
    {"open_store", "store", &test_weapon_selection::open_store, 350.0f},
    {"open_store1", "store1", &test_weapon_selection::open_store1, 450.0f},
}};

void show(const engine::Ref<engine::SceneObject>& object) {
    if (object) object->set_active(true);
}

}  // namespace

void test_weapon_selection::created() {
    engine::start_immediate_gui(world());
}

void test_weapon_selection::started() {
    log_selected_weapon();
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

void test_weapon_selection::draw_gui(engine::GuiFrame& gui) {
    if (weapon_selection::is_weapon_selection) return;
    for (const DebugButton& entry : debug_buttons) {
        const engine::ScreenRect rect =
            engine::rect_from_top(0.0f, entry.height, debug_button_side, debug_button_side);
        // In immediate mode the call that draws the button also reports the press, so the
        // operation runs in the middle of drawing and the loop then goes on to the remaining
        // buttons.
        if (gui.button(entry.name, rect, entry.label, debug_grey, debug_font_size)) {
            (this->*entry.operation)();
        }
    }
}

void test_weapon_selection::select_weapon_selection() {
    show(weapon_sel_menu);
}

// The targets are fixed: this loads the weapon selection scene and next_scene the test scene,
// whichever one is open.
void test_weapon_selection::load_prev_scene() {
    world().load_scene(scene_names::weapon_selection);
}

void test_weapon_selection::next_scene() {
    world().load_scene(scene_names::test_weapon_selection);
}

void test_weapon_selection::open_store() {
    show(store_screen);
}

void test_weapon_selection::open_store1() {
    show(store1_screen);
}
