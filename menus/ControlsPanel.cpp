/*
 * Lists the current keys and lets the player replace one. ask_key() opens the prompt for a row,
 * frame() then waits for a key, a click or Escape, and take_key() applies the answer, saves it and
 * redraws the rows. `asking` carries the state between these steps: a row number while the prompt
 * waits, otherwise -1. The row number is also the index into rows() and key_texts, so all of them
 * must keep the same order.
 */
#include "menus/ControlsPanel.h"

#include <algorithm>
#include <optional>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "language/Language_Changer_Manager.h"
#include "menus/SavedKeyBindings.h"

namespace {

constexpr const char* cancel_key = "escape";

// The key or mouse button pressed this frame, if any; the gamepad's buttons are no answer.
std::optional<std::string> answer(const engine::Input& input) {
    // Keys come before clicks, so a key wins when both arrive in the same frame.
    for (const std::string& key : input.keys_pressed()) {
        if (!engine::is_pad_source(key)) return key;
    }
    for (const engine::PointerEvent& event : input.pointer_events()) {
        // Only the press of the mouse pointer counts; its movement, its release and other pointers
        // are ignored.
        if (event.id == engine::Input::mouse_pointer && event.phase == engine::PointerPhase::down) {
            return "mouse0";
        }
    }
    return std::nullopt;
}

}  // namespace

ENGINE_DESCRIBE(ControlsPanel) {
    t.field(ENGINE_NAMED(key_texts))
        .field(ENGINE_NAMED(prompt))
        .field(ENGINE_NAMED(prompt_row))
        .field(ENGINE_NAMED(asking))
        .operation(ENGINE_NAMED(ask_key))
        .operation(ENGINE_NAMED(stop_asking))
        .operation(ENGINE_NAMED(restore_defaults));
}

// An action with two directions takes two rows, told apart by `negative`: MOVE BACK is
// move_forward with true. The names double as text keys, because ask_key() passes them to
// translated_words().
const std::array<ControlsPanel::Row, 16>& ControlsPanel::rows() {
    using engine::Action;
    static const std::array<Row, 16> table{{
        {Action::move_forward, false, "MOVE FORWARD"},
        {Action::move_forward, true, "MOVE BACK"},
        {Action::move_right, true, "MOVE LEFT"},
        {Action::move_right, false, "MOVE RIGHT"},
        {Action::jump, false, "JUMP"},
        {Action::crouch, false, "CROUCH"},
        {Action::fire, false, "FIRE"},
        {Action::zoom, false, "ZOOM"},
        {Action::reload, false, "RELOAD"},
        {Action::switch_weapon, false, "SWITCH WEAPON"},
        {Action::med_kit, false, "MED KIT"},
        {Action::air_strike, false, "AIR STRIKE"},
        {Action::auto_fire, false, "AUTO FIRE"},
        {Action::back, false, "PAUSE"},
        {Action::take_offer, false, "CEASEFIRE (VIDEO)"},
        {Action::decline_offer, false, "NO, THANKS"},
    }};
    return table;
}

// Drops a question left open when the panel was last closed, and picks up bindings changed since.
void ControlsPanel::activated() {
    stop_asking();
    show_keys();
}

void ControlsPanel::show_keys() {
    const engine::BindingTable& table = world().input().bindings();
    // Stops at the shorter of the two lists, so a scene may supply fewer labels than there are
    // rows; empty slots are skipped.
    for (std::size_t i = 0; i < rows().size() && i < key_texts.size(); ++i) {
        if (key_texts[i])
            key_texts[i]->text =
                engine::shown_key(table.key_for(rows()[i].action, rows()[i].negative));
    }
}

// A row outside the table is logged and leaves a question already open as it is. A valid row
// replaces that question.
void ControlsPanel::ask_key(int row) {
    if (row < 0 || row >= static_cast<int>(rows().size())) {
        world().log().error("controls: no row " + std::to_string(row));
        return;
    }
    asking = row;
    asked_at_ = world().clock().frame_count();
    if (prompt_row) prompt_row->text = translated_words(rows()[static_cast<std::size_t>(row)].name);
    if (prompt) prompt->set_active(true);
}

void ControlsPanel::stop_asking() {
    asking = -1;
    if (prompt) prompt->set_active(false);
}

void ControlsPanel::restore_defaults() {
    key_bindings::restore_defaults(world());
    show_keys();
}

// The frame that asked is passed over, so the click that asked gives no answer.
void ControlsPanel::frame() {
    if (asking < 0 || world().clock().frame_count() == asked_at_) return;
    const engine::Input& input = world().input();
    // Escape is tested before answer(), which would otherwise return it as an ordinary key to
    // bind.
    if (input.key_pressed(cancel_key)) {
        stop_asking();
    } else if (const auto key = answer(input)) {
        take_key(*key);
    }
}

// Needs a question to be open, since `asking` is used as an index; frame() calls this only then.
void ControlsPanel::take_key(const std::string& key) {
    const Row& row = rows()[static_cast<std::size_t>(asking)];
    // Works on a copy, so the live bindings stay untouched when rebind_key() refuses the key.
    engine::BindingTable table = world().input().bindings();
    if (table.rebind_key(row.action, key, row.negative)) {
        world().input().set_bindings(std::move(table));
        // save() is given the world and not the table, so the new bindings are put in place first.
        key_bindings::save(world());
    }
    // The question ends whether or not the key was accepted; after a refusal the row shows its old
    // key again.
    stop_asking();
    show_keys();
}
