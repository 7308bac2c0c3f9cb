/*
 * Checks two components that switch between a pair of states. The info button alternates two
 * animation flags on another object, and the test follows them through the controller's current
 * state after a frame. The panel switcher follows a toggle on its own object and shows one of two
 * panels, with no frame needed in between.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/anim/AnimationController.h"
#include "engine/ui/Widgets.h"
#include "tests/ui_fx/MotionFixture.h"
#include "ui_fx/SwitchPanels.h"
#include "ui_fx/i_button_listner_script.h"

namespace ui_fx_test {
namespace {

class ToggleTest : public MotionFixture {};

TEST_F(ToggleTest, EachInfoPressSlidesThePrivacyButtonTheOtherWay) {
    engine::SceneObject& privacy = scene.create_object("privacy_button");
    auto& controller = privacy.add<engine::AnimationController>();
    const auto still = [](const char* name) {
        // The clips have only a name and a length, since the test looks at states and not at
        // poses.
        return std::make_shared<engine::AnimationClip>(name, 0.5f);
    };
    controller.add_state({"move_out", still("move_out"), {{"move_out", true}}})
        .add_state({"move_back", still("move_back"), {{"move_back", true}}})
        .add_state({"idle", still("idle"), {}});
    auto& info = scene.create_object("info_button").add<i_button_listner_script>();
    info.privacy_policy_button = &privacy;
    world.run_frame();
    EXPECT_EQ(controller.current_state(), "idle");

    for (const char* expected : {"move_out", "move_back", "move_out"}) {
        info.i_button_listner();
        world.run_frame();
        EXPECT_EQ(controller.current_state(), expected);
        const bool out = std::string(expected) == "move_out";
        EXPECT_EQ(controller.get_bool("move_out"), out);
        EXPECT_EQ(controller.get_bool("move_back"), !out);
        // `alter` holds the turn of the next press: true before a move out, false before a move
        // back. The third press shows that the cycle closes.
        EXPECT_EQ(info.alter, !out);
    }
}

TEST_F(ToggleTest, APressWithoutAPrivacyButtonStillTakesItsTurn) {
    auto& info = scene.create_object("info_button").add<i_button_listner_script>();
    info.i_button_listner();
    // It starts true, so the press uses up its turn even with nothing to animate.
    EXPECT_FALSE(info.alter);
}

TEST_F(ToggleTest, SwitchPanelsShowsTheMenuWhenOnAndThePanelWhenOff) {
    engine::SceneObject& menu = scene.create_object("controls_menu");
    engine::SceneObject& panel = scene.create_object("audio_panel");
    engine::SceneObject& switcher = scene.create_object("tab_toggle");
    auto& toggle = switcher.add<engine::Toggle>();
    auto& panels = switcher.add<SwitchPanels>();
    panels.Menu = &menu;
    panels.Panel = &panel;

    // No frame runs in this test, so each change must reach the panels within the call that makes
    // it.
    toggle.set_is_on(true);
    EXPECT_TRUE(menu.active_self());
    EXPECT_FALSE(panel.active_self());
    toggle.set_is_on(false);
    EXPECT_FALSE(menu.active_self());
    EXPECT_TRUE(panel.active_self());
    toggle.flip();
    EXPECT_TRUE(menu.active_self());
    EXPECT_FALSE(panel.active_self());
}

}  // namespace
}  // namespace ui_fx_test
