/*
 * Checks the way from raw input to actions: keys, axes, motions and driven values go into Input,
 * begin_frame makes a frame of them, and actions are read through a binding table. A source's
 * share is added to the action's value, while pressed and held follow the state from frame to
 * frame. The second half works on BindingTable alone, covering rebinding, saving and restoring of
 * keys, and puts a changed table into an Input once to show that it takes effect there.
 */
#include "engine/input/Actions.h"

#include <gtest/gtest.h>

#include "engine/input/Input.h"

namespace engine {
namespace {

// One source and the action value expected when it is fully on; is_key chooses between a key press
// and an axis set to 1.
struct SourceCase {
    std::string name;
    std::string source;
    bool is_key;
    Action action;
    float value;
};

class DefaultBindings : public ::testing::TestWithParam<SourceCase> {};

// Each source of the default table drives its action through the same Input a person, the
// console and the autopilot feed.
TEST_P(DefaultBindings, SourceDrivesItsAction) {
    const SourceCase& c = GetParam();
    Input input;
    if (c.is_key) {
        input.queue_key(c.source, true);
    } else {
        input.set_axis(c.source, 1.0f);
    }
    // A queued key counts only from here on, so the values must be read after this call.
    input.begin_frame();
    EXPECT_FLOAT_EQ(input.action_value(c.action), c.value);
    // A source must not leak into a second action, so all others have to read exactly 0.
    for (Action other : all_actions) {
        if (other == c.action) continue;
        EXPECT_EQ(input.action_value(other), 0.0f) << action_name(other);
    }
}

// The values show each binding's sign and scale. "a" and "s" push their actions to -1, mouse_y is
// scaled by 0.05 and the right stick by 1.5, each from an axis value of 1.
INSTANTIATE_TEST_SUITE_P(
    Sources, DefaultBindings,
    ::testing::Values(SourceCase{"LeftMouse", "mouse0", true, Action::fire, 1},
                      SourceCase{"RightTrigger", "pad_right_trigger", false, Action::fire, 1},
                      SourceCase{"RightMouse", "mouse1", true, Action::zoom, 1},
                      SourceCase{"R", "r", true, Action::reload, 1},
                      SourceCase{"Space", "space", true, Action::jump, 1},
                      SourceCase{"PadA", "pad_a", true, Action::jump, 1},
                      SourceCase{"C", "c", true, Action::crouch, 1},
                      SourceCase{"Q", "q", true, Action::switch_weapon, 1},
                      SourceCase{"Escape", "escape", true, Action::back, 1},
                      SourceCase{"A", "a", true, Action::move_right, -1},
                      SourceCase{"S", "s", true, Action::move_forward, -1},
                      SourceCase{"Horizontal", "horizontal", false, Action::move_right, 1},
                      SourceCase{"LeftStickUp", "pad_left_y", false, Action::move_forward, 1},
                      SourceCase{"LookX", "look_x", false, Action::look_right, 1},
                      SourceCase{"MouseY", "mouse_y", false, Action::look_up, 0.05f},
                      SourceCase{"RightStickX", "pad_right_x", false, Action::look_right, 1.5f}),
    [](const auto& entry) { return entry.param.name; });

// "d" gives +1 and "a" gives -1, which cancel to 0. The axis gives 0.25 and "w" gives 1, and the
// sum of 1.25 is not cut off at 1.
TEST(InputActions, SourcesAddUpAndOppositeKeysCancel) {
    Input input;
    input.queue_key("a", true);
    input.queue_key("d", true);
    input.set_axis("vertical", 0.25f);
    input.queue_key("w", true);
    input.begin_frame();
    EXPECT_EQ(input.action_value(Action::move_right), 0.0f);
    EXPECT_FLOAT_EQ(input.action_value(Action::move_forward), 1.25f);
}

TEST(InputActions, AButtonIsPressedOnceAndHeldUntilLetGo) {
    Input input;
    input.queue_key("space", true);
    input.begin_frame();
    EXPECT_TRUE(input.action_pressed(Action::jump));
    EXPECT_TRUE(input.action_held(Action::jump));
    // A frame without new events: the press is over, while the hold lasts until the key comes up.
    input.begin_frame();
    EXPECT_FALSE(input.action_pressed(Action::jump));
    EXPECT_TRUE(input.action_held(Action::jump));
    // A second key of the same action going down presses again, as a key of its own.
    input.queue_key("pad_a", true);
    input.begin_frame();
    EXPECT_TRUE(input.action_pressed(Action::jump));
    input.queue_key("space", false);
    input.queue_key("pad_a", false);
    input.begin_frame();
    EXPECT_FALSE(input.action_held(Action::jump));
    EXPECT_FALSE(input.action_pressed(Action::jump));
}

// An axis can act as a button. At 0.3 the trigger is not yet held; at 0.8 it is, and crossing over
// counts as a press for that one frame.
TEST(InputActions, ATriggerPressesOnceItCrossesHalfWay) {
    Input input;
    input.set_axis("pad_left_trigger", 0.3f);
    input.begin_frame();
    EXPECT_FALSE(input.action_held(Action::zoom));
    input.set_axis("pad_left_trigger", 0.8f);
    input.begin_frame();
    EXPECT_TRUE(input.action_pressed(Action::zoom));
    input.begin_frame();
    EXPECT_FALSE(input.action_pressed(Action::zoom));
    EXPECT_TRUE(input.action_held(Action::zoom));
}

// Both changes arrive before the frame begins. The press is still reported, though the key is up
// again and so not held.
TEST(InputActions, KeyTappedWithinOneFrameStillPresses) {
    Input input;
    input.queue_key("r", true);
    input.queue_key("r", false);
    input.begin_frame();
    EXPECT_TRUE(input.action_pressed(Action::reload));
    EXPECT_FALSE(input.action_held(Action::reload));
}

TEST(InputActions, DrivenActionsHoldAndPulsesLastOneFrame) {
    Input input;
    input.drive(Action::fire, 1.0f);
    input.drive(Action::look_right, -0.5f);
    input.set_axis("look_x", 0.25f);
    input.pulse(Action::reload);
    input.begin_frame();
    EXPECT_TRUE(input.action_pressed(Action::fire));
    EXPECT_FLOAT_EQ(input.action_value(Action::look_right), -0.25f);
    EXPECT_TRUE(input.action_pressed(Action::reload));
    EXPECT_FALSE(input.action_held(Action::reload));
    input.begin_frame();
    EXPECT_TRUE(input.action_held(Action::fire));
    EXPECT_FALSE(input.action_pressed(Action::reload));
    input.drive(Action::fire, 0.0f);
    input.begin_frame();
    EXPECT_FALSE(input.action_held(Action::fire));
}

TEST(InputActions, MotionCountsForOneFrameOnly) {
    Input input;
    input.add_motion("mouse_x", 10.0f);
    input.add_motion("mouse_x", 30.0f);
    // Motion waits for the frame to begin, as keys do. Both parts are then summed, 10 + 30 = 40,
    // and scaled by 0.05 to 2. Unlike an axis, it falls back to 0 by itself on the next frame.
    EXPECT_EQ(input.action_value(Action::look_right), 0.0f);
    input.begin_frame();
    EXPECT_FLOAT_EQ(input.action_value(Action::look_right), 40.0f * 0.05f);
    input.begin_frame();
    EXPECT_EQ(input.action_value(Action::look_right), 0.0f);
}

TEST(BindingTables, RebindingSwapsWithTheSlotThatHadTheKey) {
    BindingTable table = BindingTable::defaults();
    // "q" belongs to switch_weapon by default. The two actions trade keys, so neither is left
    // without one and no key serves both.
    ASSERT_TRUE(table.rebind_key(Action::jump, "q"));
    EXPECT_EQ(table.key_for(Action::jump), "q");
    // The switch gives up q for the jump's old key; the gamepad keeps its buttons.
    EXPECT_EQ(table.key_for(Action::switch_weapon), "space");
    // The last argument picks the key for the negative side. Only "a" is replaced by "left"; the
    // positive side keeps "d".
    ASSERT_TRUE(table.rebind_key(Action::move_right, "left", true));
    EXPECT_EQ(table.key_for(Action::move_right, true), "left");
    EXPECT_EQ(table.key_for(Action::move_right), "d");

    Input input;
    input.set_bindings(table);
    input.queue_key("q", true);
    input.begin_frame();
    EXPECT_TRUE(input.action_held(Action::jump));
    EXPECT_FALSE(input.action_held(Action::switch_weapon));
    // The gamepad button still drives switch_weapon after its key has changed, and "left" now
    // pushes move_right to -1.
    input.queue_key("pad_y", true);
    input.queue_key("left", true);
    input.begin_frame();
    EXPECT_TRUE(input.action_held(Action::switch_weapon));
    EXPECT_FLOAT_EQ(input.action_value(Action::move_right), -1.0f);
}

// Refused are an axis, a negative side on an action that has none, a gamepad button and an empty
// name. Each refusal must leave the table as it was, which the last comparison with the defaults
// checks.
TEST(BindingTables, RebindingRefusesAxesPadButtonsAndMissingSlots) {
    BindingTable table = BindingTable::defaults();
    EXPECT_FALSE(table.rebind_key(Action::fire, "mouse_x"));
    EXPECT_FALSE(table.rebind_key(Action::fire, "f", true));
    EXPECT_FALSE(table.rebind_key(Action::reload, "pad_a"));
    EXPECT_FALSE(table.rebind_key(Action::reload, ""));
    EXPECT_EQ(table.bindings(), BindingTable::defaults().bindings());
}

TEST(BindingTables, SavedKeysComeBackOnAFreshTable) {
    BindingTable chosen = BindingTable::defaults();
    ASSERT_TRUE(chosen.rebind_key(Action::jump, "left shift"));
    ASSERT_TRUE(chosen.rebind_key(Action::move_forward, "down", true));
    ASSERT_TRUE(chosen.rebind_key(Action::fire, "f"));
    // Keys named by punctuation survive the save's own punctuation.
    ASSERT_TRUE(chosen.rebind_key(Action::reload, "="));
    ASSERT_TRUE(chosen.rebind_key(Action::crouch, "-"));
    // "c" was the crouch key, but crouch moved to "-" one line earlier, so this takes a free key
    // and causes no swap.
    ASSERT_TRUE(chosen.rebind_key(Action::zoom, "c"));

    BindingTable fresh = BindingTable::defaults();
    // restore_keys answers with a list of faults; an empty list means that every saved line was
    // taken.
    EXPECT_TRUE(fresh.restore_keys(chosen.saved_keys()).empty());
    EXPECT_EQ(fresh.bindings(), chosen.bindings());
    EXPECT_EQ(fresh.key_for(Action::crouch), "-");
    EXPECT_EQ(fresh.key_for(Action::zoom), "c");
}

TEST(BindingTables, ADamagedSaveKeepsItsGoodLinesAndSaysWhatWasWrong) {
    BindingTable table = BindingTable::defaults();
    // The first and last lines are good, and faults in between must not keep the last from being
    // read. The six faults are an unknown action, a line without "=", a gamepad button, an empty
    // key, an axis and a missing action name. The blank line counts as none of these.
    const auto faults = table.restore_keys(
        "jump=j\nshoot=f\nreload\nfire=pad_a\nmove_right-=\n\nzoom=mouse_x\n=x\ncrouch=x");
    EXPECT_EQ(table.key_for(Action::jump), "j");
    EXPECT_EQ(table.key_for(Action::crouch), "x");
    EXPECT_EQ(table.key_for(Action::fire), "mouse0");
    EXPECT_EQ(table.key_for(Action::move_right, true), "a");
    ASSERT_EQ(faults.size(), 6u);
    // Faults come in the order of the lines and quote the text they are about.
    EXPECT_NE(faults[0].find("shoot=f"), std::string::npos);
    EXPECT_NE(faults[5].find("=x"), std::string::npos);
}

// Names must be distinct and readable both ways, since saved keys are stored under them. An
// unknown name gives an empty result.
TEST(BindingTables, ActionNamesReadBack) {
    for (Action action : all_actions) {
        EXPECT_EQ(action_from_name(action_name(action)), action);
    }
    EXPECT_FALSE(action_from_name("shoot"));
}

}  // namespace
}  // namespace engine
