/*
 * Checks when delayed calls run, in what order, and what cancels them. A test component asks for
 * calls given either as a function or as the name of a described operation, and the tests then run
 * an exact number of frames. Each call leaves a note in the shared journal, which the fixture
 * filters down to the notes of delayed calls. Notes from function calls carry the frame number
 * after an '@', so one comparison checks both the order and the timing.
 */
#include "engine/core/DelayedCalls.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Reflection.h"
#include "tests/engine/core/CoreTestSupport.h"

namespace engine::core_test {
namespace {

class Bell : public Recorder {
public:
    ENGINE_DESCRIBED(Bell)
    explicit Bell(Journal& journal) : Recorder(journal, "bell") {}
    void ring() { note("ring"); }
    void ring_at(int hour) { note("ring_at " + std::to_string(hour)); }
    // Asks for a call `seconds` from now that notes `text` with the frame it ran on.
    void later(float seconds, const std::string& text) {
        // The text is copied because the caller's string may be gone when the call runs. Capturing
        // this relies on destruction cancelling the component's pending calls.
        call_after(seconds, [this, text] {
            journal().note(text + "@" + std::to_string(world().clock().frame_count()));
        });
    }
};

ENGINE_DESCRIBE(Bell) {
    // An operation can be asked for by name only once it is described here, as the unknown name
    // "chime" shows further down.
    t.operation(ENGINE_NAMED(ring)).operation(ENGINE_NAMED(ring_at));
}

class DelayedCallTest : public EngineTest {
protected:
    SceneObject& tower = scene.create_object("tower");
    Bell& bell = tower.add<Bell>(journal);

    // Adding the bell already noted lifecycle steps while the fixture was being built, so they are
    // dropped before the test body starts.
    void SetUp() override { journal.take(); }

    // Only what the delayed calls wrote, not the lifecycle steps.
    Steps calls() {
        Steps found;
        for (const std::string& entry : journal.take()) {
            // The '@' picks out notes made through later(), and the prefix picks out both ring and
            // ring_at.
            if (entry.find('@') != std::string::npos || entry.starts_with("bell.ring")) {
                found.push_back(entry);
            }
        }
        return found;
    }
};

struct TimingCase {
    std::string name;
    float time_scale;
    float seconds;
    int due_frame;
};

class DelayedCallTimingTest : public DelayedCallTest,
                              public ::testing::WithParamInterface<TimingCase> {};

TEST_P(DelayedCallTimingTest, WaitsInScaledSeconds) {
    const TimingCase& c = GetParam();
    world.clock().set_time_scale(c.time_scale);
    bell.later(c.seconds, "call");
    // The due frame is seconds * 60 / time_scale: 0.4 s at normal speed is frame 24, and 1 s at
    // half speed is frame 120. For a due frame of 1 this runs no frames at all.
    run_frames(c.due_frame - 1);
    EXPECT_EQ(calls(), Steps{}) << "not before frame " << c.due_frame;
    run_frames(1);
    EXPECT_EQ(calls(), Steps{"call@" + std::to_string(c.due_frame)});
    EXPECT_EQ(world.delayed_calls().pending_count(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Scales, DelayedCallTimingTest,
                         ::testing::Values(TimingCase{"NoDelay", 1.0f, 0.0f, 1},
                                           TimingCase{"OneSecond", 1.0f, 1.0f, 60},
                                           TimingCase{"HalfSpeed", 0.5f, 1.0f, 120},
                                           TimingCase{"DoubleSpeed", 2.0f, 1.0f, 30},
                                           TimingCase{"OutcomeDelay", 1.0f, 0.4f, 24},
                                           TimingCase{"FiveSeconds", 1.0f, 5.0f, 300}),
                         CaseName());

TEST_F(DelayedCallTest, TimeScaleZeroHoldsCalls) {
    world.clock().set_time_scale(0.0f);
    bell.later(1.0f, "call");
    // No scaled time passes in these 600 frames, but they are still counted, so the full second
    // waited afterwards ends on frame 660.
    run_frames(600);
    EXPECT_EQ(calls(), Steps{});
    world.clock().set_time_scale(1.0f);
    run_frames(60);
    EXPECT_EQ(calls(), Steps{"call@660"});
}

TEST_F(DelayedCallTest, SurvivesDeactivation) {
    bell.later(0.5f, "call");
    // Pending calls hang on the component's life and not on its being active, so switching the
    // tower off neither drops nor delays them.
    tower.set_active(false);
    run_frames(30);
    EXPECT_EQ(calls(), Steps{"call@30"});
}

TEST_F(DelayedCallTest, DestructionCancelsCalls) {
    bell.later(0.5f, "call");
    bell.call_after(0.5f, "ring");
    // Both forms of call are dropped at once, before another frame runs.
    tower.destroy();
    EXPECT_EQ(world.delayed_calls().pending_count(), 0u);
    run_frames(60);
    EXPECT_EQ(calls(), Steps{});
}

TEST_F(DelayedCallTest, CancelCallsDropsOnlyThisComponentsCalls) {
    Bell& other = scene.create_object("other").add<Bell>(journal);
    bell.later(0.5f, "mine");
    other.later(0.5f, "theirs");
    bell.cancel_calls();
    run_frames(30);
    EXPECT_EQ(calls(), Steps{"theirs@30"});
}

TEST_F(DelayedCallTest, DueCallsRunByDueTimeThenInOrderAsked) {
    bell.later(0.5f, "first");
    bell.later(0.5f, "second");
    // Asked for third but due at frame 15, so it overtakes the calls due at frame 30. Those three
    // share a due time and keep the order they were asked in.
    bell.later(0.25f, "earliest");
    bell.later(0.5f, "third");
    run_frames(30);
    EXPECT_EQ(calls(), (Steps{"earliest@15", "first@30", "second@30", "third@30"}));
}

TEST_F(DelayedCallTest, RunsAfterLateFrameOfTheSameFrame) {
    // This frame gets the "started" step out of the way, so the next one notes only its frame
    // steps and the call.
    run_frames(1);
    journal.take();
    bell.later(0.0f, "call");
    run_frames(1);
    EXPECT_EQ(journal.take(), (Steps{"bell.frame", "bell.late_frame", "call@2"}));
}

TEST_F(DelayedCallTest, CallsOperationByName) {
    bell.call_after(0.5f, "ring");
    // Nothing supplies an hour when the operation is called by name, so ring_at receives 0.
    bell.call_after(0.5f, "ring_at");
    run_frames(29);
    EXPECT_EQ(calls(), Steps{});
    run_frames(1);
    EXPECT_EQ(calls(), (Steps{"bell.ring", "bell.ring_at 0"}));

    // An unknown name is reported when the call is asked for, not when it would fall due, and
    // nothing is queued.
    bell.call_after(0.5f, "chime");
    EXPECT_THAT(error_lines(), ::testing::ElementsAre("call_after: Bell has no operation chime"));
    EXPECT_EQ(world.delayed_calls().pending_count(), 0u);
}

TEST_F(DelayedCallTest, CallAskedFromACallWaitsForItsOwnDelay) {
    // The inner call is asked for while due calls are running. Even with no delay it waits for the
    // next frame, so calls that keep asking for new ones cannot hold a frame open forever.
    bell.call_after(0.0f, [this] { bell.later(0.0f, "chained"); });
    run_frames(1);
    EXPECT_EQ(calls(), Steps{});
    run_frames(1);
    EXPECT_EQ(calls(), Steps{"chained@2"});
}

}  // namespace
}  // namespace engine::core_test
