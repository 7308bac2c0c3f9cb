/*
 * Checks that a bound key or pad button clicks a UI button under the same conditions as a tap, and
 * that a caption shows what to press. The fixture puts the shortcut and its caption on one button;
 * tests queue key events, run frames, and read the click count or the caption's text.
 */
#include "engine/ui/ActionButton.h"

#include <gtest/gtest.h>

#include "engine/app/AppFacts.h"
#include "engine/input/Input.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine::ui_test {

namespace {

class ActionButtonTest : public UiFixture {
protected:
    ActionButtonTest() : button(add_button(canvas, "med_kit_button", {640, 360}, {130, 70})) {
        SceneObject& caption = button.object().add_child("key_caption");
        caption.add<RectArea>();
        shortcut.key_caption = &caption.add<Text>();
        shortcut.action = "med_kit";
    }
    // Press and release go into separate frames, so the key is seen held for one frame and let go
    // in the next.
    void press_key(const std::string& key) {
        world.input().queue_key(key, true);
        run_frames(1);
        world.input().queue_key(key, false);
        run_frames(1);
    }
    std::string caption() const { return shortcut.key_caption->text; }

    Button& button;
    // Must stay declared after button, because members are initialised in that order and this one
    // is added to the button's object.
    ActionButton& shortcut = button.object().add<ActionButton>();
};

TEST_F(ActionButtonTest, ItsKeyClicksTheButtonOncePerPress) {
    press_key("h");
    EXPECT_EQ(clicks_of("med_kit_button"), 1);
    world.input().queue_key("h", true);
    // Five frames of holding add one click, from 1 to 2.
    run_frames(5);
    EXPECT_EQ(clicks_of("med_kit_button"), 2);
    press_key("g");
    EXPECT_EQ(clicks_of("med_kit_button"), 2);
}

TEST_F(ActionButtonTest, AButtonThatCannotBeTappedIsNotPressedByItsKey) {
    button.interactable = false;
    press_key("h");
    EXPECT_EQ(clicks_of("med_kit_button"), 0) << "not interactable";
    button.interactable = true;
    // Added after the button, so it lies on top and takes the touches there.
    add_panel(canvas, "pause_panel", {640, 360}, {1280, 720});
    press_key("h");
    EXPECT_EQ(clicks_of("med_kit_button"), 0) << "covered by a panel";
}

TEST_F(ActionButtonTest, APressGoesToOneButtonOnly) {
    Button& other = add_button(canvas, "resume_button", {200, 200});
    auto& second = other.object().add<ActionButton>();
    second.action = "back";
    shortcut.action = "back";
    press_key("escape");
    // Both buttons answer to "back"; the sum leaves open which of them wins.
    EXPECT_EQ(clicks_of("med_kit_button") + clicks_of("resume_button"), 1);
}

TEST_F(ActionButtonTest, TheCaptionNamesTheBoundKeyOrPadButtonAndNothingOnTouch) {
    run_frames(1);
    EXPECT_EQ(caption(), "H");
    world.input().queue_key("pad_left_shoulder", true);
    run_frames(1);
    EXPECT_EQ(caption(), "LB");
    world.input().queue_key("pad_left_shoulder", false);
    // This key is not the button's own, but using the keyboard is enough to bring the key's name
    // back.
    world.input().queue_key("w", true);
    run_frames(1);
    EXPECT_EQ(caption(), "H");
    // A copy: the rebinding has no effect until set_bindings hands the table back.
    BindingTable table = world.input().bindings();
    ASSERT_TRUE(table.rebind_key(Action::med_kit, "e"));
    world.input().set_bindings(table);
    run_frames(1);
    EXPECT_EQ(caption(), "E");
    world.app().set_platform(Platform::android);
    run_frames(1);
    EXPECT_EQ(caption(), "");
}

}  // namespace

}  // namespace engine::ui_test
