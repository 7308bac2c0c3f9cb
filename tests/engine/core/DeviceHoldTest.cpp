/*
 * Checks what stops and what goes on while a device activity holds the game. The fixture gives the
 * world one such activity and one object that journals its callbacks. Each test sets how many
 * device steps the activity still has, runs frames, and compares clock, audio, input and journal
 * with the values expected for held and running frames.
 */
#include <gtest/gtest.h>

#include "engine/app/DeviceActivity.h"
#include "engine/audio/AudioOutput.h"
#include "engine/input/Input.h"
#include "tests/engine/core/CoreTestSupport.h"

namespace engine::core_test {
namespace {

// A full-screen activity that covers the game for a given number of device steps.
class Cover : public DeviceActivity {
public:
    int steps_left = 0;
    float device_time = 0.0f;

    void run_device_step(float real_step) override {
        device_time += real_step;
        // The count falls inside the step and the hold is asked afterwards: given 3, the cover
        // holds two frames and lifts on the third, which already runs the game.
        if (steps_left > 0) --steps_left;
    }
    bool holds_game() const override { return steps_left > 0; }
};

class DeviceHoldTest : public EngineTest {
protected:
    DeviceHoldTest() {
        world.add_device_activity(cover);
        object.add<Recorder>(journal, "game");
        // This frame uses up the object's first callbacks, and the journal is emptied so that the
        // tests see only their own entries.
        run_frames(1);
        journal.take();
    }

    Cover cover;
    SceneObject& object = scene.create_object("game");
};

TEST_F(DeviceHoldTest, HeldFramesRunNothingOfTheGameButTheDeviceTimeGoesOn) {
    int delayed_calls = 0;
    object.get<Recorder>()->call_after(0.0f, [&] { ++delayed_calls; });
    const double unscaled_before = world.clock().unscaled_time_precise();
    const double scaled_before = world.clock().scaled_time_precise();
    const auto frames_before = world.clock().frame_count();

    cover.steps_left = 3;
    run_frames(2);
    EXPECT_TRUE(world.game_held());
    EXPECT_TRUE(journal.take().empty());
    EXPECT_EQ(delayed_calls, 0);
    EXPECT_EQ(world.clock().frame_count(), frames_before);
    EXPECT_DOUBLE_EQ(world.clock().scaled_time_precise(), scaled_before);
    EXPECT_NEAR(world.clock().unscaled_time_precise() - unscaled_before, 2 * Clock::headless_step,
                1e-9);
    EXPECT_TRUE(world.audio().held());

    // The step that lifts the cover is already a frame of the game.
    run_frames(1);
    EXPECT_FALSE(world.game_held());
    EXPECT_FALSE(world.audio().held());
    EXPECT_EQ(journal.take(), (Steps{"game.frame", "game.late_frame"}));
    EXPECT_EQ(delayed_calls, 1);
    // Four steps: one in the fixture, two held and the one that lifted the cover.
    EXPECT_NEAR(cover.device_time, 4 * Clock::headless_step, 1e-6);
}

TEST_F(DeviceHoldTest, TouchesMadeWhileHeldNeverReachTheGame) {
    cover.steps_left = 2;
    world.input().queue_tap({100, 100});
    run_frames(2);
    world.input().queue_key("w", true);
    run_frames(1);
    EXPECT_TRUE(world.input().pointer_events().empty());
    EXPECT_TRUE(world.input().touches().empty());
    // Keys are the keyboard's, not the screen's: they wait for the game.
    EXPECT_TRUE(world.input().key_held("w"));
}

}  // namespace
}  // namespace engine::core_test
