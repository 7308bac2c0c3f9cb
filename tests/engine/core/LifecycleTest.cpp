/*
 * Checks when components are told that they were created, activated, started, deactivated or
 * destroyed, and how those steps fall around the frames. A Recorder writes each step with its
 * label into the journal, and the tests compare what take() hands back, which also empties it for
 * the next check. Objects are switched, reparented components added and objects destroyed between
 * calls of run_frames, so the expected lists separate what happens at once from what waits for a
 * frame.
 */
#include "engine/core/Lifecycle.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "tests/engine/core/CoreTestSupport.h"

namespace engine::core_test {
namespace {

class LifecycleTest : public EngineTest {};

TEST_F(LifecycleTest, ComponentOnActiveObjectWakesAtOnceAndStartsBeforeFirstFrame) {
    scene.create_object("a").add<Recorder>(journal, "a");
    // No frame has run yet, so both steps must come from inside add().
    EXPECT_EQ(journal.take(), (Steps{"a.created", "a.activated"}));
    scene.create_object("b").add<Recorder>(journal, "b");
    journal.take();

    run_frames(1);
    // The steps go in rounds over the components: both starts come before the first frame(), and
    // both frames before the first late_frame().
    EXPECT_EQ(journal.take(), (Steps{"a.started", "b.started", "a.frame", "b.frame", "a.late_frame",
                                     "b.late_frame"}));
    run_frames(1);
    EXPECT_EQ(journal.take(), (Steps{"a.frame", "b.frame", "a.late_frame", "b.late_frame"}));
}

// Adds a recorder to a fresh object during its first frame.
class Spawner : public Component {
public:
    explicit Spawner(Journal& journal) : journal_(journal) {}
    void frame() override {
        if (spawned_) return;
        // Set before the child is added, so that later frames add no second one and the journal
        // keeps a single set of steps.
        spawned_ = true;
        object().add_child("spawned").add<Recorder>(journal_, "spawned");
    }

private:
    Journal& journal_;
    bool spawned_ = false;
};

TEST_F(LifecycleTest, ComponentAddedDuringFrameStartsBeforeItsOwnFirstFrame) {
    scene.create_object("spawner").add<Spawner>(journal);
    run_frames(1);
    // Waking happens inside add(), but the rest of the running frame passes the newcomer by: even
    // its late_frame waits for the next run, where started comes first.
    EXPECT_EQ(journal.take(), (Steps{"spawned.created", "spawned.activated"}));
    run_frames(1);
    EXPECT_EQ(journal.take(), (Steps{"spawned.started", "spawned.frame", "spawned.late_frame"}));
}

// An object is awake only when its own flag and its parent's are both on, so each case turns off
// one of them or both.
struct SleepingCase {
    std::string name;
    bool object_active;
    bool parent_active;
};

class ComponentOnSleepingObjectTest : public LifecycleTest,
                                      public ::testing::WithParamInterface<SleepingCase> {};

TEST_P(ComponentOnSleepingObjectTest, WaitsUntilActivated) {
    SceneObject& parent = scene.create_object("parent");
    SceneObject& object = parent.add_child("object");
    // Both flags are set before the component is added, so it never sees an awake object and even
    // created() is held back.
    parent.set_active(GetParam().parent_active);
    object.set_active(GetParam().object_active);
    object.add<Recorder>(journal, "r");
    run_frames(3);
    EXPECT_EQ(journal.take(), Steps{});

    // With BothInactive the parent's switch wakes nothing, since the object's own flag is still
    // off, and the second call does it. With one flag off, one of the calls changes nothing. In
    // each case the component is created and activated once.
    parent.set_active(true);
    object.set_active(true);
    EXPECT_EQ(journal.take(), (Steps{"r.created", "r.activated"}));
    run_frames(1);
    EXPECT_EQ(journal.take(), (Steps{"r.started", "r.frame", "r.late_frame"}));
}

INSTANTIATE_TEST_SUITE_P(Sleeping, ComponentOnSleepingObjectTest,
                         ::testing::Values(SleepingCase{"ObjectInactive", false, true},
                                           SleepingCase{"ParentInactive", true, false},
                                           SleepingCase{"BothInactive", false, false}),
                         CaseName());

TEST_F(LifecycleTest, ReactivationRunsActivatedButNeverCreatedOrStartedAgain) {
    SceneObject& parent = scene.create_object("parent");
    parent.add<Recorder>(journal, "parent");
    parent.add_child("child").add<Recorder>(journal, "child");
    run_frames(1);
    journal.take();

    parent.set_active(false);
    // The parent's component is told before the child's, both when falling asleep here and when
    // waking below.
    EXPECT_EQ(journal.take(), (Steps{"parent.deactivated", "child.deactivated"}));
    run_frames(2);
    EXPECT_EQ(journal.take(), Steps{});
    parent.set_active(false);
    EXPECT_EQ(journal.take(), Steps{}) << "no change, no callback";

    parent.set_active(true);
    EXPECT_EQ(journal.take(), (Steps{"parent.activated", "child.activated"}));
    run_frames(1);
    EXPECT_EQ(journal.take(),
              (Steps{"parent.frame", "child.frame", "parent.late_frame", "child.late_frame"}));
}

TEST_F(LifecycleTest, ChildWithItsOwnFlagOffStaysAsleepWhenParentWakes) {
    SceneObject& parent = scene.create_object("parent");
    parent.set_active(false);
    SceneObject& child = parent.add_child("child");
    child.set_active(false);
    child.add<Recorder>(journal, "child");
    parent.add<Recorder>(journal, "parent");

    parent.set_active(true);
    // The child's own flag is off, so waking the parent does not even create the child's recorder.
    EXPECT_EQ(journal.take(), (Steps{"parent.created", "parent.activated"}));
    parent.set_active(false);
    // The parent sleeps again by now, so turning on the child's flag has no effect yet and the
    // journal shows the parent's step alone.
    child.set_active(true);
    EXPECT_EQ(journal.take(), (Steps{"parent.deactivated"}));
}

// What the component went through before destroy(): with never_active the object is turned off
// before the component is added, so created() has not run; with deactivated it is turned off
// afterwards.
enum class History { never_active, active, deactivated };

struct DestroyCase {
    std::string name;
    History history;
    Steps expected;
};

class DestroyLifecycleTest : public LifecycleTest,
                             public ::testing::WithParamInterface<DestroyCase> {};

TEST_P(DestroyLifecycleTest, DeactivatesThenDestroysOnlyWhatWasCreated) {
    const DestroyCase& c = GetParam();
    SceneObject& object = scene.create_object("object");
    if (c.history == History::never_active) object.set_active(false);
    object.add<Recorder>(journal, "r");
    if (c.history == History::deactivated) object.set_active(false);
    // Drops the steps of the history itself, so that the expected list holds just what destroy()
    // causes.
    journal.take();

    object.destroy();
    // Compared before another frame runs, so the component must be told within destroy(). One that
    // sleeps already gets no second deactivated, and one that was never created gets nothing.
    EXPECT_EQ(journal.take(), c.expected);
    object.destroy();
    run_frames(1);
    EXPECT_EQ(journal.take(), Steps{}) << "a destroyed component is told once and runs no more";
}

INSTANTIATE_TEST_SUITE_P(
    Histories, DestroyLifecycleTest,
    ::testing::Values(DestroyCase{"NeverActive", History::never_active, {}},
                      DestroyCase{"Active", History::active, {"r.deactivated", "r.destroyed"}},
                      DestroyCase{"Deactivated", History::deactivated, {"r.destroyed"}}),
    CaseName());

// Turns its own object off from created(), and with `toggle` straight back on.
class SelfSwitcher : public Recorder {
public:
    SelfSwitcher(Journal& journal, bool toggle) : Recorder(journal, "switcher"), toggle_(toggle) {}
    void created() override {
        // Noted before the switching, so that "switcher.created" stands ahead of whatever the
        // switch sets off.
        Recorder::created();
        object().set_active(false);
        if (toggle_) object().set_active(true);
    }

private:
    bool toggle_;
};

TEST_F(LifecycleTest, ObjectTurnedOffInCreatedWakesNothingElseUntilTurnedOn) {
    SceneObject& object = scene.create_object("object");
    // Asleep while the components are added, so that all three wait for the same wake-up.
    object.set_active(false);
    object.add<SelfSwitcher>(journal, false);
    object.add<Recorder>(journal, "sibling");
    object.add_child("child").add<Recorder>(journal, "child");

    object.set_active(true);
    // The wake-up breaks off after the switcher's created(): the switcher is not activated, and
    // neither the sibling nor the child is created.
    EXPECT_EQ(journal.take(), (Steps{"switcher.created"}));
    EXPECT_FALSE(object.active_self());

    object.set_active(true);
    // The second wake-up resumes where the first broke off: the switcher goes straight to
    // activated, while the others get created and activated.
    EXPECT_EQ(journal.take(), (Steps{"switcher.activated", "sibling.created", "sibling.activated",
                                     "child.created", "child.activated"}));
}

// Switches another object off or on from its started step, as a menu hides and shows panels.
class PanelSwitch : public Component {
public:
    PanelSwitch(SceneObject& panel, bool show) : panel_(&panel), show_(show) {}
    void started() override { panel_->set_active(show_); }

private:
    Ref<SceneObject> panel_;
    bool show_;
};

TEST_F(LifecycleTest, ObjectHiddenAndShownDuringStartsStillStartsBeforeItsFirstFrame) {
    SceneObject& hider = scene.create_object("hider");
    SceneObject& panel = scene.create_object("panel");
    panel.add<Recorder>(journal, "panel");
    // The components are added in the reverse of the order in which hider and shower were created.
    // The expected steps need starts to follow the objects: hider turns the panel off before its
    // start is due, then shower turns it on again.
    scene.create_object("shower").add<PanelSwitch>(panel, true);
    hider.add<PanelSwitch>(panel, false);
    journal.take();

    run_frames(1);
    // Turned off and on in the middle of the starts, the panel gets no start in this frame, and so
    // no frame or late_frame either; all three come in the next one.
    EXPECT_EQ(journal.take(), (Steps{"panel.deactivated", "panel.activated"}));
    run_frames(1);
    EXPECT_EQ(journal.take(), (Steps{"panel.started", "panel.frame", "panel.late_frame"}));
}

TEST_F(LifecycleTest, ObjectToggledInCreatedIsActivatedOnce) {
    SceneObject& object = scene.create_object("object");
    object.add<SelfSwitcher>(journal, true);
    // Going off and on again inside created() leaves no deactivated step and no second activated
    // one.
    EXPECT_EQ(journal.take(), (Steps{"switcher.created", "switcher.activated"}));
}

}  // namespace
}  // namespace engine::core_test
