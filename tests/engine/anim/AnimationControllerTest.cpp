/*
 * Runs an animation controller through whole world frames and checks which state it settles in and
 * where its object stands. The fixture gives it three states, and the first one whose required
 * switches hold is the one it follows. A test flips switches or turns the controller off and on,
 * runs some frames, then reads the state name and the object's x. A frame lasts a sixtieth of a
 * second, so the half-second clips take 30 frames.
 */
#include "engine/anim/AnimationController.h"

#include <memory>

#include <gtest/gtest.h>

#include "engine/core/World.h"

namespace engine {
namespace {

// Holds x at `from`, or moves it to `to` over half a second.
AnimationClipRef move(const char* name, float from, float to) {
    auto clip = std::make_shared<AnimationClip>(name, 0.5f);
    clip->add_track("", AnimatedProperty::position_x, AnimationCurve::linear(0, from, 0.5f, to));
    return clip;
}

// The privacy button's switches: out and back, resting tucked away at 300.
struct ControllerFixture : ::testing::Test {
    ControllerFixture() {
        // Order matters: idle asks for no switches and so matches at any time. Placed first it
        // would win over both moves.
        controller.add_state({"move_out", move("move_out", 300, 0), {{"move_out", true}}, 0.0f})
            .add_state({"move_back", move("move_back", 0, 300), {{"move_back", true}}, 0.0f})
            .add_state({"idle", move("idle", 300, 300), {}, 0.0f});
    }

    float x() const { return object.transform().local_position().x; }
    void run_frames(int count) {
        for (int i = 0; i < count; ++i) world.run_frame();
    }

    World world;
    // The references are set up in declaration order, world first, and the constructor body then
    // adds states to a finished controller.
    SceneObject& object = world.create_scene("s").create_object("privacy_button");
    AnimationController& controller = object.add<AnimationController>();
};

TEST_F(ControllerFixture, FollowsTheFirstStateWhoseSwitchesHold) {
    run_frames(2);
    EXPECT_EQ(controller.current_state(), "idle");
    EXPECT_FLOAT_EQ(x(), 300.0f);
    EXPECT_FALSE(controller.get_bool("move_out"));

    controller.set_bool("move_out", true);
    // Ten frames more than the clip needs, so x is read at its held end value.
    run_frames(40);
    EXPECT_EQ(controller.current_state(), "move_out");
    EXPECT_FLOAT_EQ(x(), 0.0f);

    controller.set_bool("move_out", false);
    controller.set_bool("move_back", true);
    run_frames(40);
    EXPECT_EQ(controller.current_state(), "move_back");
    EXPECT_FLOAT_EQ(x(), 300.0f);
}

TEST_F(ControllerFixture, ACrossFadeBetweenStatesStartsFromWhereTheObjectIs) {
    controller.states[0].fade_seconds = 0.5f;
    run_frames(1);
    // Idle is already running and would put x back at 300 if it posed once more. The fade would
    // then give (300 + 150) / 2 = 225, so 125 also shows that the new state is taken up first.
    object.transform().set_local_position({100, 0, 0});
    controller.set_bool("move_out", true);
    run_frames(15);
    // A quarter second in: half of the fade from 100 towards the clip's 150.
    EXPECT_NEAR(x(), 125.0f, 1.0f);
}

TEST_F(ControllerFixture, SwitchedOffItStandsStillAndGoesOnWhenSwitchedOn) {
    controller.set_bool("move_out", true);
    run_frames(15);
    const float part_way = x();
    EXPECT_GT(part_way, 0.0f);
    EXPECT_LT(part_way, 300.0f);

    controller.set_enabled(false);
    // The switches change while the controller is off. They are acted on once it is on again, and
    // until then the old state's name stays.
    controller.set_bool("move_out", false);
    controller.set_bool("move_back", true);
    run_frames(30);
    EXPECT_FLOAT_EQ(x(), part_way);
    EXPECT_EQ(controller.current_state(), "move_out");

    controller.set_enabled(true);
    run_frames(40);
    EXPECT_EQ(controller.current_state(), "move_back");
    EXPECT_FLOAT_EQ(x(), 300.0f);
}

TEST_F(ControllerFixture, NothingMovesBeforeItIsFirstSwitchedOn) {
    controller.enabled = false;
    object.transform().set_local_position({42, 0, 0});
    run_frames(10);
    // No state has been entered, so the name is empty and idle's 300 has not replaced the 42.
    EXPECT_EQ(controller.current_state(), "");
    EXPECT_FLOAT_EQ(x(), 42.0f);
}

}  // namespace
}  // namespace engine
