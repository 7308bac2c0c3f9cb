/*
 * Checks that components run in tree order, parents before their children and roots in turn,
 * whatever happens to the objects between frames. Each case starts from the same small tree, runs
 * one frame to settle it, applies one change and compares the journal with the expected order. The
 * recorders here note only their frame step, so the waking, sleeping and destroying caused by a
 * change leaves no trace in the journal.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "tests/engine/core/CoreTestSupport.h"

namespace engine::core_test {
namespace {

// Notes only its frame() steps, so a journal reads as the order components run in.
class FrameRecorder : public Recorder {
public:
    using Recorder::Recorder;
    // These empty steps replace the noting ones inherited from Recorder.
    void created() override {}
    void activated() override {}
    void started() override {}
    void late_frame() override {}
    void deactivated() override {}
    void destroyed() override {}
};

struct OrderCase {
    // This becomes part of the test's name, so it must be unique in the table and use only
    // letters, digits and underscores.
    std::string name;
    // Changes the roots a, b and c (a carries the child a1) after their first frame.
    std::function<void(Scene& scene, Journal& journal)> change;
    // What a single frame must note after the change. The test itself doubles it for the two
    // frames it runs.
    Steps order;
};

class FrameOrderTest : public EngineTest, public ::testing::WithParamInterface<OrderCase> {
protected:
    // Handing the object back lets calls nest, as in add(add(a).add_child("a1")). The recorder is
    // labelled with the object's name.
    SceneObject& add(SceneObject& object) {
        object.add<FrameRecorder>(journal, object.name());
        return object;
    }
};

// The list of what runs follows the objects as they wake, sleep and move instead of being
// collected afresh each frame, so it must keep to tree order through every such change.
TEST_P(FrameOrderTest, ComponentsRunInTreeOrder) {
    add(add(scene.create_object("a")).add_child("a1"));
    add(scene.create_object("b"));
    add(scene.create_object("c"));
    run_frames(1);
    // If the starting order were already wrong, the comparison after the change would mean
    // nothing, so the test stops here.
    ASSERT_EQ(journal.take(), (Steps{"a.frame", "a1.frame", "b.frame", "c.frame"}));

    GetParam().change(scene, journal);
    // The second frame catches a list that is right just after the change but then loses, repeats
    // or reorders an entry.
    run_frames(2);
    Steps twice = GetParam().order;
    twice.insert(twice.end(), GetParam().order.begin(), GetParam().order.end());
    EXPECT_EQ(journal.take(), twice);
}

SceneObject& named(Scene& scene, std::string_view path) {
    // The result is used without a check, so a case may only name paths that exist in the tree at
    // that moment.
    return *scene.find(path);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, FrameOrderTest,
    ::testing::Values(
        OrderCase{"ReactivatedObjectKeepsItsPlace",
                  [](Scene& s, Journal&) {
                      // Both switches happen with no frame in between, so the object must neither
                      // lose its place nor run twice.
                      named(s, "a").set_active(false);
                      named(s, "a").set_active(true);
                  },
                  {"a.frame", "a1.frame", "b.frame", "c.frame"}},
        OrderCase{"ObjectWokenAfterAFrameAsleepKeepsItsPlace",
                  [](Scene& s, Journal& j) {
                      named(s, "a").set_active(false);
                      // A case is handed only the scene, so it reaches the world through an
                      // object. This frame runs while "a" is asleep, and its notes are dropped so
                      // that they do not count in the comparison.
                      s.find("b")->world().run_frame();
                      j.take();
                      // Waking "a" must bring "a1" back as well, and both must return ahead of "b"
                      // instead of joining at the end.
                      named(s, "a").set_active(true);
                  },
                  {"a.frame", "a1.frame", "b.frame", "c.frame"}},
        OrderCase{"SleepingObjectDropsOut",
                  [](Scene& s, Journal&) { named(s, "b").set_active(false); },
                  {"a.frame", "a1.frame", "c.frame"}},
        OrderCase{"ReparentedObjectRunsInItsNewPlace",
                  [](Scene& s, Journal&) { named(s, "c").set_parent(&named(s, "a")); },
                  {"a.frame", "a1.frame", "c.frame", "b.frame"}},
        OrderCase{"ChildMovedToTheRootsRunsLast",
                  [](Scene& s, Journal&) { named(s, "a/a1").set_parent(nullptr); },
                  {"a.frame", "b.frame", "c.frame", "a1.frame"}},
        OrderCase{"ObjectKeptAcrossLoadsRunsFirst",
                  [](Scene& s, Journal&) { named(s, "c").keep_across_loads(); },
                  {"c.frame", "a.frame", "a1.frame", "b.frame"}},
        OrderCase{"DestroyedObjectDropsOut",
                  [](Scene& s, Journal&) { named(s, "a").destroy(); },
                  {"b.frame", "c.frame"}},
        OrderCase{
            "LaterChildOfAnEarlierObjectRunsBeforeLaterRoots",
            [](Scene& s, Journal& j) { named(s, "b").add_child("b1").add<FrameRecorder>(j, "b1"); },
            {"a.frame", "a1.frame", "b.frame", "b1.frame", "c.frame"}},
        OrderCase{"LaterComponentRunsAfterItsObjectsEarlierOnes",
                  [](Scene& s, Journal& j) { named(s, "a").add<FrameRecorder>(j, "a+"); },
                  {"a.frame", "a+.frame", "a1.frame", "b.frame", "c.frame"}}),
    CaseName());

}  // namespace
}  // namespace engine::core_test
