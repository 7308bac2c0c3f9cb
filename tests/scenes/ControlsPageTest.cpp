/*
 * Plays the key settings page through its buttons: a press on a row opens a prompt, the next key
 * or click answers it, and the rows' texts, the live bindings and the saved entry are compared.
 * Opening the main menu loads the saved keys into the input, so the tests reopen it to stand for a
 * new run.
 */
#include <gtest/gtest.h>

#include <string>

#include "contracts/SavedGame.h"
#include "engine/input/Actions.h"
#include "engine/input/Input.h"
#include "engine/prefs/PreferenceStore.h"
#include "tests/scenes/GameSceneFixture.h"

namespace {

using engine::Action;
using engine::BindingTable;

// The settings' page of keys in the main menu, opened the way a player opens it.
class ControlsPage : public GameSceneFixture, public testing::Test {
protected:
    // Row numbers as they appear in the object names, row_4_key for jump, and not values of
    // Action.
    static constexpr int move_back = 1, jump = 4, crouch = 5, fire = 6, zoom = 7;

    void open_page() {
        open("main_menu");
        ASSERT_TRUE(press("settings_button"));
        world.run_frame();
        ASSERT_TRUE(press("controls_button"));
        world.run_frame();
        ASSERT_TRUE(active("controls_panel"));
    }
    std::string shown(int row) const {
        return object("canvas/controls_panel/row_" + std::to_string(row) + "_key/key")
            .get<engine::Text>()
            ->text;
    }
    void ask(int row) {
        ASSERT_TRUE(press("row_" + std::to_string(row) + "_key"));
        world.run_frame();
        ASSERT_TRUE(active("key_prompt"));
    }
    // Press and release get a frame each, so the key is no longer down when the next step begins.
    void strike(const std::string& key) {
        world.input().queue_key(key, true);
        world.run_frame();
        world.input().queue_key(key, false);
        world.run_frame();
    }
    std::string key_for(Action action, bool negative = false) {
        return world.input().bindings().key_for(action, negative);
    }
};

TEST_F(ControlsPage, ARowTakesTheNextKeyAndTheNextRunKeepsIt) {
    open_page();
    EXPECT_EQ(shown(jump), "SPACE");
    EXPECT_EQ(shown(move_back), "S");
    ask(jump);
    EXPECT_EQ(object("canvas/controls_panel/key_prompt/row").get<engine::Text>()->text, "JUMP");
    strike("left shift");
    EXPECT_FALSE(active("key_prompt"));
    EXPECT_EQ(shown(jump), "LEFT SHIFT");
    EXPECT_EQ(key_for(Action::jump), "left shift");

    // Puts the live table back to defaults first; otherwise the check would pass on the binding
    // left in memory, without the save being read.
    world.input().set_bindings(BindingTable::defaults());
    open("main_menu");
    EXPECT_EQ(key_for(Action::jump), "left shift");
}

// The two rows swap, so C and SPACE each still serve one action and crouch is not left without a
// key.
TEST_F(ControlsPage, TakingAnotherRowsKeyGivesThatRowTheOldOne) {
    open_page();
    ask(jump);
    strike("c");
    EXPECT_EQ(shown(jump), "C");
    EXPECT_EQ(shown(crouch), "SPACE");
    EXPECT_EQ(key_for(Action::crouch), "space");
}

TEST_F(ControlsPage, EscapeAsksNoMoreGamepadButtonsAreNoAnswerAndAClickIsMouseOne) {
    open_page();
    ask(fire);
    strike("escape");
    EXPECT_FALSE(active("key_prompt"));
    EXPECT_EQ(shown(fire), "MOUSE 1");

    // Fire holds MOUSE 1 and zoom MOUSE 2. The pad button leaves the prompt open, and the click
    // then gives zoom MOUSE 1 and hands MOUSE 2 to fire.
    ask(zoom);
    strike("pad_a");
    EXPECT_TRUE(active("key_prompt"));
    world.input().queue_pointer(
        {engine::Input::mouse_pointer, {640, 360}, engine::PointerPhase::down});
    world.run_frame();
    EXPECT_FALSE(active("key_prompt"));
    EXPECT_EQ(shown(zoom), "MOUSE 1");
    EXPECT_EQ(shown(fire), "MOUSE 2");
}

TEST_F(ControlsPage, RestoringDefaultsPutsBackEveryKeyAndSavesThem) {
    open_page();
    ask(jump);
    strike("j");
    ask(move_back);
    strike("down");
    ASSERT_TRUE(press("restore_button"));
    world.run_frame();
    EXPECT_EQ(world.input().bindings().bindings(), BindingTable::defaults().bindings());
    EXPECT_EQ(shown(jump), "SPACE");
    EXPECT_EQ(saved::key_bindings.get(world.prefs()), BindingTable::defaults().saved_keys());
    ASSERT_TRUE(press("canvas/controls_panel/back_button"));
    world.run_frame();
    EXPECT_TRUE(active("setting_menu_panel"));
}

TEST_F(ControlsPage, ADamagedSavedEntryKeepsItsSoundLinesAndSaysWhatWasWrong) {
    // The first line is sound, the second names no known action and the third has no key: two
    // faults, while jump still becomes j and reload keeps its default r.
    saved::key_bindings.set(world.prefs(), "jump=j\nfly=f\nreload");
    open("main_menu");
    EXPECT_EQ(key_for(Action::jump), "j");
    EXPECT_EQ(key_for(Action::reload), "r");
    int faults = 0;
    for (const engine::LogLine& line : world.log().lines()) {
        if (line.level == engine::LogLevel::error && line.text.starts_with("saved keys: ")) {
            ++faults;
        }
    }
    EXPECT_EQ(faults, 2);

    // An entry of another type reads as none.
    world.prefs().set_int(saved::key_bindings.key(), 3);
    open("main_menu");
    EXPECT_EQ(world.input().bindings().bindings(), BindingTable::defaults().bindings());
}

}  // namespace
