/*
 * Checks Input one level below actions: keys, axes, pointers and the taps built from them. Key and
 * pointer events are queued and stay unseen until begin_frame applies them, which also ends the
 * one-frame states of the frame before. Axes skip the queue and read back at once. Most tests
 * therefore alternate between queueing, begin_frame and reading.
 */
#include "engine/input/Input.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// The three answers for one key, compared as a whole so that a test also notices a flag that
// should be down.
struct KeyState {
    bool pressed, held, released;
    friend bool operator==(const KeyState&, const KeyState&) = default;
};

KeyState state_of(const Input& input, std::string_view key) {
    return {input.key_pressed(key), input.key_held(key), input.key_released(key)};
}

// Follows one key through a full cycle. Pressed and released are up for a single frame each, and
// held is already down on the frame of the release.
TEST(InputKeys, PressedHeldAndReleasedAcrossFrames) {
    Input input;
    input.queue_key("space", true);
    EXPECT_EQ(state_of(input, "space"), (KeyState{false, false, false}));

    input.begin_frame();
    EXPECT_EQ(state_of(input, "space"), (KeyState{true, true, false}));
    input.begin_frame();
    EXPECT_EQ(state_of(input, "space"), (KeyState{false, true, false}));
    // A repeated down of a held key is no new press.
    input.queue_key("space", true);
    input.begin_frame();
    EXPECT_EQ(state_of(input, "space"), (KeyState{false, true, false}));

    input.queue_key("space", false);
    input.begin_frame();
    EXPECT_EQ(state_of(input, "space"), (KeyState{false, false, true}));
    input.begin_frame();
    EXPECT_EQ(state_of(input, "space"), (KeyState{false, false, false}));
    EXPECT_EQ(state_of(input, "w"), (KeyState{false, false, false}));
}

// Both events fall into one frame, so pressed and released are up together while held is down. A
// quick tap is not lost.
TEST(InputKeys, DownAndUpBeforeOneFrameIsStillSeen) {
    Input input;
    input.queue_key("escape", true);
    input.queue_key("escape", false);
    input.begin_frame();
    EXPECT_EQ(state_of(input, "escape"), (KeyState{true, false, true}));
}

TEST(InputKeys, UpOfAKeyNeverDownIsNotARelease) {
    Input input;
    // A release needs a press before it. This can come up when a key went down before the program
    // was listening.
    input.queue_key("mouse0", false);
    input.begin_frame();
    EXPECT_EQ(state_of(input, "mouse0"), (KeyState{false, false, false}));
}

TEST(InputAxes, HoldTheirValueUntilChanged) {
    Input input;
    EXPECT_EQ(input.axis("horizontal"), 0.0f);
    input.set_axis("horizontal", -0.5f);
    input.set_axis("look_y", 2.0f);
    input.begin_frame();
    input.begin_frame();
    EXPECT_EQ(input.axis("horizontal"), -0.5f);
    EXPECT_EQ(input.axis("look_y"), 2.0f);
    // No begin_frame follows, yet the new value reads back straight away. An axis that was never
    // set reads 0.
    input.set_axis("horizontal", 0.0f);
    EXPECT_EQ(input.axis("horizontal"), 0.0f);
    EXPECT_EQ(input.axis("vertical"), 0.0f);
}

// An event is visible for one frame: not while it is queued, and no longer once the next frame
// begins.
TEST(InputPointers, EventsBelongToTheFrameTheyAreAppliedIn) {
    Input input;
    input.queue_pointer({3, {10, 20}, PointerPhase::down});
    EXPECT_TRUE(input.pointer_events().empty());
    input.begin_frame();
    ASSERT_EQ(input.pointer_events().size(), 1u);
    EXPECT_EQ(input.pointer_events()[0].id, 3);
    EXPECT_EQ(input.pointer_events()[0].position, glm::vec2(10, 20));
    input.begin_frame();
    EXPECT_TRUE(input.pointer_events().empty());
}

// Touches last from down to up, unlike the events that drive them. A move updates the position
// without making the touch new, and the list keeps the order in which the touches began.
TEST(InputPointers, TouchesFollowDownMoveAndUp) {
    Input input;
    input.queue_pointer({1, {10, 20}, PointerPhase::down});
    input.begin_frame();
    ASSERT_EQ(input.touches().size(), 1u);
    EXPECT_TRUE(input.touches()[0].began_this_frame);

    input.queue_pointer({2, {500, 300}, PointerPhase::down});
    input.queue_pointer({1, {15, 25}, PointerPhase::moved});
    input.begin_frame();
    auto touches = input.touches();
    ASSERT_EQ(touches.size(), 2u);
    EXPECT_EQ(touches[0].id, 1);
    EXPECT_EQ(touches[0].position, glm::vec2(15, 25));
    EXPECT_FALSE(touches[0].began_this_frame);
    EXPECT_EQ(touches[1].id, 2);
    EXPECT_TRUE(touches[1].began_this_frame);

    input.queue_pointer({1, {15, 25}, PointerPhase::up});
    input.begin_frame();
    // Read again because the variable holds its own copy, which does not follow the new frame.
    touches = input.touches();
    ASSERT_EQ(touches.size(), 1u);
    EXPECT_EQ(touches[0].id, 2);
}

// The event itself is reported, but a pointer that is not down, such as a hovering mouse, makes no
// touch.
TEST(InputPointers, MovingWithoutADownIsNoTouch) {
    Input input;
    input.queue_pointer({0, {100, 100}, PointerPhase::moved});
    input.begin_frame();
    EXPECT_EQ(input.pointer_events().size(), 1u);
    EXPECT_TRUE(input.touches().empty());
}

TEST(InputPointers, TheMouseIsWhereItsLastEventWasPressedOrNot) {
    Input input;
    // There is no position before the first mouse event, which differs from a mouse at (0, 0).
    EXPECT_FALSE(input.mouse_position());
    input.queue_pointer({Input::mouse_pointer, {100, 100}, PointerPhase::moved});
    // Another pointer's event, queued last, must not move the mouse.
    input.queue_pointer({5, {900, 900}, PointerPhase::down});
    input.begin_frame();
    EXPECT_EQ(input.mouse_position(), glm::vec2(100, 100));
    input.queue_tap({300, 200}, Input::mouse_pointer);
    input.begin_frame();
    // The second frame delivers the tap's up. The position outlives the touch, so the mouse stays
    // where it was tapped.
    input.begin_frame();
    EXPECT_EQ(input.mouse_position(), glm::vec2(300, 200));
}

// A tap is split over two frames, so code that looks once a frame can see the pointer down before
// it goes up.
TEST(InputPointers, TapIsDownOnOneFrameAndUpOnTheNext) {
    Input input;
    input.queue_tap({640, 360}, 4);
    input.begin_frame();
    ASSERT_EQ(input.pointer_events().size(), 1u);
    EXPECT_EQ(input.pointer_events()[0].phase, PointerPhase::down);
    EXPECT_EQ(input.pointer_events()[0].id, 4);
    EXPECT_EQ(input.touches().size(), 1u);

    input.begin_frame();
    ASSERT_EQ(input.pointer_events().size(), 1u);
    EXPECT_EQ(input.pointer_events()[0].phase, PointerPhase::up);
    EXPECT_TRUE(input.touches().empty());

    input.begin_frame();
    EXPECT_TRUE(input.pointer_events().empty());
}

TEST(InputPointers, TapsQueuedTogetherFollowOneAnother) {
    Input input;
    input.queue_tap({100, 100});
    input.queue_tap({200, 200});
    input.queue_tap({300, 300}, 1);
    // One letter a frame for each pointer: d(own), u(p) or - for no event.
    std::string timeline[2];
    for (int frame = 0; frame < 5; ++frame) {
        input.begin_frame();
        // Each line starts the frame with '-', which an event then overwrites. The ids here are 0
        // and 1, so they can serve as indexes.
        for (std::string& line : timeline) line += '-';
        for (const PointerEvent& event : input.pointer_events()) {
            timeline[event.id].back() = event.phase == PointerPhase::down ? 'd' : 'u';
        }
    }
    // The second tap waits for the up of the first: down on frames 1 and 3, up on 2 and 4, nothing
    // on 5. Sent together, the two downs would blur into one.
    EXPECT_EQ(timeline[0], "dudu-");
    // The other pointer's tap keeps its own pace.
    EXPECT_EQ(timeline[1], "du---");
}

}  // namespace
}  // namespace engine
