/*
 * Runs coroutine sequences on a component and checks on which frame each step happens and what
 * ends them. Walker offers one sequence for each kind of wait and writes every step to the journal
 * with the frame number. The tests start a sequence, advance the world with run_frames and compare
 * the marks. The runner's count shows whether a sequence is still tracked, which matters because a
 * stopped one must leave no trace and never resume.
 */
#include "engine/core/Sequence.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/core/Reflection.h"
#include "tests/engine/core/CoreTestSupport.h"

namespace engine::core_test {
namespace {

// Something to wait for that a test finishes by hand; is_done() is how it tells its state.
struct Job {
    bool done = false;
    bool is_done() const { return done; }
};

enum class WaitKind { scaled, real };

// Timed sequences of every kind, each noting its steps as "label.step@frame".
class Walker : public Recorder {
public:
    ENGINE_DESCRIBED(Walker)
    Walker(Journal& journal, std::string label) : Recorder(journal, std::move(label)) {}

    // Marks before it waits, so step 0 is written by the starting call itself. Given 2 steps and
    // started on frame 0, it writes "step 0@0", "step 1@1" and "done@2".
    Sequence every_frame(int steps) {
        for (int i = 0; i < steps; ++i) {
            mark("step " + std::to_string(i));
            co_await next_frame();
        }
        mark("done");
    }
    Sequence wait(WaitKind kind, float seconds) {
        // Both calls must give a common type for the conditional to compile, so one co_await
        // serves both kinds of wait.
        co_await (kind == WaitKind::scaled ? wait_seconds(seconds) : wait_real_seconds(seconds));
        mark("waited");
    }
    // The condition is taken by value because the coroutine keeps its parameters across waits,
    // when a reference to the caller's temporary would be dangling.
    Sequence until(std::function<bool()> condition) {
        co_await wait_until(std::move(condition));
        mark("condition met");
    }
    Sequence for_job(std::shared_ptr<Job> job) {
        co_await wait_for(std::move(job));
        mark("job done");
    }
    Sequence switch_self_off() {
        co_await next_frame();
        mark("before");
        // Switching the object off ends the sequence, but not in the middle of a step. The code up
        // to the next co_await still runs, so "after" is written and "never" is not.
        object().set_active(false);
        mark("after");
        co_await next_frame();
        mark("never");
    }
    Sequence fail() {
        // Waits first, so that the throw comes while a frame is being run and not inside
        // start_sequence.
        co_await next_frame();
        throw std::runtime_error("boom");
    }
    // Has no co_await and so is no coroutine itself; it only hands on the sequence that
    // every_frame made.
    Sequence begin() { return every_frame(2); }

private:
    void mark(const std::string& step) {
        note(step + "@" + std::to_string(world().clock().frame_count()));
    }
};

// Makes begin reachable by its name, which send_message needs.
ENGINE_DESCRIBE(Walker) {
    t.operation(ENGINE_NAMED(begin));
}

class SequenceTest : public EngineTest {
protected:
    // The members below are set up before SetUp runs, so adding the walker has already written to
    // the journal. This clears those entries.
    void SetUp() override { journal.take(); }

    SceneObject& object = scene.create_object("walker");
    // Must stay below object, since members are initialized in the order they are declared.
    Walker& walker = object.add<Walker>(journal, "w");
    SequenceRunner& runner = world.sequences();

    // Only what the sequences wrote, not the lifecycle steps.
    Steps marks() {
        Steps found;
        // Takes the whole journal, so entries without an '@' are lost too. A bare marks() call
        // serves to discard everything written so far.
        for (const std::string& entry : journal.take()) {
            if (entry.find('@') != std::string::npos) found.push_back(entry);
        }
        return found;
    }
};

TEST_F(SequenceTest, RunsToFirstWaitAtOnceThenOneStepPerFrame) {
    walker.start_sequence(walker.every_frame(2));
    EXPECT_EQ(marks(), Steps{"w.step 0@0"});
    run_frames(1);
    EXPECT_EQ(marks(), Steps{"w.step 1@1"});
    run_frames(1);
    EXPECT_EQ(marks(), Steps{"w.done@2"});
    EXPECT_EQ(runner.running_count(), 0u);
}

// The first frame moves the count to 1, where step 0 is written and dropped. The next frame then
// shows the order: the component's frame call, the resumed sequence, and last its late_frame call.
TEST_F(SequenceTest, ResumesAfterFrameAndBeforeLateFrame) {
    run_frames(1);
    walker.start_sequence(walker.every_frame(3));
    journal.take();
    run_frames(1);
    EXPECT_EQ(journal.take(), (Steps{"w.frame", "w.step 1@2", "w.late_frame"}));
}

struct WaitCase {
    std::string name;
    WaitKind kind;
    float time_scale;
    float seconds;
    int due_frame;
};

class SequenceWaitTest : public SequenceTest, public ::testing::WithParamInterface<WaitCase> {};

// Stops one frame short of the due frame and expects nothing, then runs one more. A wait that ends
// a frame early fails as surely as one that ends late.
TEST_P(SequenceWaitTest, EndsOnTheDueFrame) {
    const WaitCase& c = GetParam();
    world.clock().set_time_scale(c.time_scale);
    walker.start_sequence(walker.wait(c.kind, c.seconds));
    run_frames(c.due_frame - 1);
    EXPECT_EQ(marks(), Steps{});
    run_frames(1);
    EXPECT_EQ(marks(), Steps{"w.waited@" + std::to_string(c.due_frame)});
}

INSTANTIATE_TEST_SUITE_P(
    Waits, SequenceWaitTest,
    ::testing::Values(WaitCase{"FiveScaledSeconds", WaitKind::scaled, 1.0f, 5.0f, 300},
                      WaitCase{"ScaledAtHalfSpeed", WaitKind::scaled, 0.5f, 1.0f, 120},
                      WaitCase{"ScaledAtDoubleSpeed", WaitKind::scaled, 2.0f, 1.0f, 30},
                      WaitCase{"RealWhilePaused", WaitKind::real, 0.0f, 1.0f, 60},
                      WaitCase{"RealAtHalfSpeed", WaitKind::real, 0.5f, 5.0f, 300}),
    CaseName());

TEST_F(SequenceTest, ScaledWaitStandsStillWhilePaused) {
    world.clock().set_time_scale(0.0f);
    walker.start_sequence(walker.wait(WaitKind::scaled, 0.5f));
    // Frames are still counted while scaled time stands still. The 0.5 seconds begin to pass only
    // after frame 300 and take 30 frames, hence the mark on 330.
    run_frames(300);
    EXPECT_EQ(marks(), Steps{});
    world.clock().set_time_scale(1.0f);
    run_frames(30);
    EXPECT_EQ(marks(), Steps{"w.waited@330"});
}

TEST_F(SequenceTest, WaitUntilChecksOnceAFrame) {
    bool ready = false;
    int checks = 0;
    walker.start_sequence(walker.until([&] {
        ++checks;
        return ready;
    }));
    run_frames(10);
    // Ten frames give ten checks, so starting the sequence does not ask the condition. The
    // eleventh frame is the first to see it true.
    EXPECT_EQ(checks, 10);
    ready = true;
    run_frames(1);
    EXPECT_EQ(marks(), Steps{"w.condition met@11"});
}

TEST_F(SequenceTest, WaitForEndsWhenTheJobIsDone) {
    auto job = std::make_shared<Job>();
    walker.start_sequence(walker.for_job(job));
    run_frames(5);
    EXPECT_EQ(marks(), Steps{});
    // Set between frames 5 and 6. The wait notices it on the next frame, not at the moment it is
    // set.
    job->done = true;
    run_frames(1);
    EXPECT_EQ(marks(), Steps{"w.job done@6"});
}

// One way to end a sequence from outside, as a function applied to the object that owns it.
struct StopCase {
    std::string name;
    std::function<void(SceneObject&)> stop;
};

class SequenceStopTest : public SequenceTest, public ::testing::WithParamInterface<StopCase> {};

TEST_P(SequenceStopTest, StopsForGood) {
    walker.start_sequence(walker.every_frame(10));
    run_frames(2);
    marks();
    GetParam().stop(object);
    // Read before another frame runs: the runner must drop the sequence as part of the stop, not
    // on its next pass.
    EXPECT_EQ(runner.running_count(), 0u);
    // In the Deactivation case this switches the object back on, and that must not bring the old
    // sequence back.
    object.set_active(true);
    run_frames(3);
    EXPECT_EQ(marks(), Steps{});
}

INSTANTIATE_TEST_SUITE_P(
    Stops, SequenceStopTest,
    ::testing::Values(StopCase{"Deactivation", [](SceneObject& o) { o.set_active(false); }},
                      StopCase{"ParentDeactivation",
                               [](SceneObject& o) {
                                   SceneObject& parent = o.scene().create_object("parent");
                                   o.set_parent(&parent);
                                   // The object's own flag stays up here, so the stop has to reach
                                   // the sequence through the hierarchy.
                                   parent.set_active(false);
                               }},
                      StopCase{"Destruction", [](SceneObject& o) { o.destroy(); }}),
    CaseName());

TEST_F(SequenceTest, SequenceThatSwitchesItsObjectOffFinishesThatStepOnly) {
    walker.start_sequence(walker.switch_self_off());
    run_frames(1);
    EXPECT_EQ(marks(), (Steps{"w.before@1", "w.after@1"}));
    EXPECT_FALSE(object.active_self());
    EXPECT_EQ(runner.running_count(), 0u);
    object.set_active(true);
    run_frames(3);
    EXPECT_EQ(marks(), Steps{});
}

TEST_F(SequenceTest, DoesNotStartOnInactiveObject) {
    object.set_active(false);
    // The answer 0 stands for no sequence. Step 0 is missing from the marks as well, although
    // every_frame was called, so making a Sequence does not yet run its body.
    EXPECT_EQ(walker.start_sequence(walker.every_frame(3)), 0u);
    EXPECT_EQ(marks(), Steps{});
    EXPECT_EQ(runner.running_count(), 0u);
}

TEST_F(SequenceTest, StopsOneByIdOrAllOfAComponent) {
    const SequenceId first = walker.start_sequence(walker.every_frame(5));
    walker.start_sequence(walker.every_frame(5));
    marks();
    // Both sequences write the same text, so a single "step 1" is the sign that just one of them
    // is left.
    walker.stop_sequence(first);
    run_frames(1);
    EXPECT_EQ(marks(), Steps{"w.step 1@1"});
    walker.stop_sequences();
    run_frames(1);
    EXPECT_EQ(marks(), Steps{});
}

TEST_F(SequenceTest, OperationAnsweringASequenceStartsItOnTheReceiver) {
    // The operation returns a Sequence that no test code starts. The marks prove that the message
    // call started it, with step 0 written at once on frame 0.
    object.send_message("begin", {}, Delivery::receiver_required);
    run_frames(2);
    EXPECT_EQ(marks(), (Steps{"w.step 0@0", "w.step 1@1", "w.done@2"}));
    EXPECT_EQ(error_lines(), Steps{});
}

TEST_F(SequenceTest, ErrorInsideSequenceIsLoggedAndStopsIt) {
    walker.start_sequence(walker.fail());
    // The error comes on the first frame. The second frame shows that it is logged once and that
    // the sequence is not resumed.
    run_frames(2);
    EXPECT_THAT(error_lines(),
                ::testing::ElementsAre("a timed sequence stopped on an error: boom"));
    EXPECT_EQ(runner.running_count(), 0u);
}

// A step that starts another sequence while an earlier sequence of the same frame has just
// finished must still be the one the runner tracks: stopping its owner right after stops it.
class Starter : public Recorder {
public:
    Starter(Journal& journal, Walker& helper) : Recorder(journal, "starter"), helper_(helper) {}
    // Starts the helper's sequence from inside its own resumed step, while the runner is busy with
    // the frame. The note at the end must never be written, because the test switches the starter
    // off first.
    Sequence kick_off() {
        co_await next_frame();
        helper_.start_sequence(helper_.every_frame(5));
        co_await next_frame();
        note("still running@" + std::to_string(world().clock().frame_count()));
    }

private:
    Walker& helper_;
};

TEST_F(SequenceTest, SequenceStartedFromAStepKeepsBookkeepingStraight) {
    Walker& quick = scene.create_object("quick").add<Walker>(journal, "quick");
    SceneObject& starter_object = scene.create_object("starter");
    Starter& starter = starter_object.add<Starter>(journal, walker);
    // Started before the starter, so on frame 1 it finishes first and the new sequence is added
    // just after one has ended.
    quick.start_sequence(quick.every_frame(1));
    starter.start_sequence(starter.kick_off());
    run_frames(1);
    EXPECT_EQ(marks(), (Steps{"quick.step 0@0", "quick.done@1", "w.step 0@1"}));

    // Must end the starter's own sequence and leave the walker's alone, though the starter
    // launched it. The walker is on another object, goes on with steps 1 and 2, and is the one
    // still counted.
    starter_object.set_active(false);
    run_frames(2);
    EXPECT_EQ(marks(), (Steps{"w.step 1@2", "w.step 2@3"}));
    EXPECT_EQ(runner.running_count(), 1u);
}

}  // namespace
}  // namespace engine::core_test
