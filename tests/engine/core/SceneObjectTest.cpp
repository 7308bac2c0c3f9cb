/*
 * Builds small object trees in the fixture's scene and checks what a SceneObject reports about its
 * name, family, active state and pose. Tests act through create_object, add_child, set_parent,
 * set_active and destroy, then read the same tree back, mostly without running a frame, so those
 * changes must show at once. Two suites run from tables: one over active flags along a chain, one
 * over moves between parents. The latter reads the journal that Recorder components write to, so
 * it checks which notifications go out and in what order.
 */
#include "engine/core/SceneObject.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/engine/core/CoreTestSupport.h"

namespace engine::core_test {
namespace {

using ::testing::ElementsAre;

class SceneObjectTest : public EngineTest {};

// Keeps the order of the list, so ElementsAre checks order as well as content and a failure prints
// names instead of addresses.
std::vector<std::string> names_of(const std::vector<SceneObject*>& objects) {
    std::vector<std::string> names;
    for (const SceneObject* object : objects) names.push_back(object->name());
    return names;
}

TEST_F(SceneObjectTest, HoldsNameTagFlagAndFamily) {
    SceneObject& root = scene.create_object("pause_panel");
    SceneObject& first = root.add_child("resume_btn");
    SceneObject& second = root.add_child("quit_btn");

    EXPECT_EQ(root.tag(), "Untagged");
    root.set_tag("HudCanvas");
    root.set_name("paused");
    EXPECT_EQ(root.name(), "paused");
    EXPECT_EQ(root.tag(), "HudCanvas");
    EXPECT_TRUE(root.active_self());
    // Only the root's own flag goes down. The child's flag must stay up, since active_self()
    // leaves ancestors out and active_in_hierarchy() is the one that counts them.
    root.set_active(false);
    EXPECT_FALSE(root.active_self());
    EXPECT_TRUE(first.active_self()) << "a child keeps its own flag";

    EXPECT_EQ(root.parent(), nullptr);
    EXPECT_EQ(first.parent(), &root);
    EXPECT_THAT(names_of(root.children()), ElementsAre("resume_btn", "quit_btn"));
    // The path follows the current names: the root was renamed after its children were added, yet
    // the path starts with "paused" and not "pause_panel".
    EXPECT_EQ(second.path(), "paused/quit_btn");
    EXPECT_THAT(names_of(scene.roots()), ElementsAre("paused"));
}

// Own flags for a chain of three objects, set one by one before anything is read.
struct HierarchyCase {
    bool root_active;
    bool middle_active;
    bool leaf_active;
};

class ActiveInHierarchyTest : public SceneObjectTest,
                              public ::testing::WithParamInterface<HierarchyCase> {};

// An object counts as active in the hierarchy only if it and all its ancestors have their own flag
// up. With {true, false, true} the root is active, the middle and the leaf are not, and the leaf's
// own flag still reads true.
TEST_P(ActiveInHierarchyTest, NeedsEveryAncestorActive) {
    const HierarchyCase flags = GetParam();
    SceneObject& root = scene.create_object("root");
    SceneObject& middle = root.add_child("middle");
    SceneObject& leaf = middle.add_child("leaf");
    root.set_active(flags.root_active);
    middle.set_active(flags.middle_active);
    leaf.set_active(flags.leaf_active);

    EXPECT_EQ(root.active_in_hierarchy(), flags.root_active);
    EXPECT_EQ(middle.active_in_hierarchy(), flags.root_active && flags.middle_active);
    EXPECT_EQ(leaf.active_in_hierarchy(),
              flags.root_active && flags.middle_active && flags.leaf_active);
    EXPECT_EQ(leaf.active_self(), flags.leaf_active);
}

// Three flags give 2 x 2 x 2 = 8 rows, so no combination is left out.
INSTANTIATE_TEST_SUITE_P(
    AllFlagCombinations, ActiveInHierarchyTest,
    ::testing::Values(HierarchyCase{true, true, true}, HierarchyCase{true, true, false},
                      HierarchyCase{true, false, true}, HierarchyCase{true, false, false},
                      HierarchyCase{false, true, true}, HierarchyCase{false, true, false},
                      HierarchyCase{false, false, true}, HierarchyCase{false, false, false}));

TEST_F(SceneObjectTest, FindChildFollowsPaths) {
    SceneObject& canvas = scene.create_object("canvas");
    SceneObject& panel = canvas.add_child("panel");
    SceneObject& bar = panel.add_child("bar");
    SceneObject& hidden = canvas.add_child("hidden");
    // Switched off to show that the search does not skip inactive objects: "hidden/label" must
    // still be found.
    hidden.set_active(false);
    SceneObject& under_hidden = hidden.add_child("label");
    // Two children of one name: the path goes on through whichever has the rest of it.
    canvas.add_child("twin");
    // Only the second twin has "deep" below it. A search that settled on the first match for
    // "twin" would answer null for "twin/deep".
    SceneObject& second_twin = canvas.add_child("twin");
    SceneObject& deep = second_twin.add_child("deep");
    SceneObject& doomed = canvas.add_child("doomed");
    // No frame runs between this and the lookups, so a destroyed object has to drop out of the
    // search right away.
    doomed.destroy();

    struct Case {
        std::string path;
        SceneObject* expected;
    };
    // Paths start at the children of the canvas. "bar" fails because it sits one level further
    // down and a bare name is not searched for in depth. An empty path, or an empty last part as
    // in "panel/", finds nothing rather than the object reached so far.
    const std::vector<Case> cases = {
        {"panel", &panel},           {"panel/bar", &bar}, {"hidden/label", &under_hidden},
        {"twin/deep", &deep},        {"bar", nullptr},    {"panel/missing", nullptr},
        {"panel/bar/more", nullptr}, {"", nullptr},       {"panel/", nullptr},
        {"doomed", nullptr},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(canvas.find_child(c.path), c.expected) << "path \"" << c.path << "\"";
    }
    // A scene path begins with the name of a root, while find_child leaves out the name of the
    // object it is called on.
    EXPECT_EQ(scene.find("canvas/panel/bar"), &bar);
    EXPECT_EQ(scene.find("canvas/doomed"), nullptr);
}

TEST_F(SceneObjectTest, SetParentKeepsLocalPose) {
    SceneObject& holder = scene.create_object("holder");
    holder.transform().set_local_position({10.0f, 0.0f, 0.0f});
    SceneObject& item = scene.create_object("item");
    item.transform().set_local_position({1.0f, 2.0f, 3.0f});
    const glm::quat turned = glm::angleAxis(0.5f, glm::vec3(0.0f, 1.0f, 0.0f));
    item.transform().set_local_rotation(turned);

    // The local pose is kept and the world pose gives way. The holder stands at x = 10 without
    // rotation or scale, so the item's local (1, 2, 3) becomes (11, 2, 3) in the world.
    item.set_parent(&holder);

    EXPECT_EQ(item.parent(), &holder);
    EXPECT_THAT(names_of(scene.roots()), ElementsAre("holder"));
    EXPECT_EQ(item.transform().local_position(), glm::vec3(1.0f, 2.0f, 3.0f));
    EXPECT_EQ(item.transform().local_rotation(), turned);
    EXPECT_EQ(item.transform().position(), glm::vec3(11.0f, 2.0f, 3.0f));

    // A null parent makes the object a root again. It is listed after "holder", and its world
    // position falls back to the untouched local one.
    item.set_parent(nullptr);
    EXPECT_EQ(item.parent(), nullptr);
    EXPECT_THAT(names_of(scene.roots()), ElementsAre("holder", "item"));
    EXPECT_EQ(item.transform().position(), glm::vec3(1.0f, 2.0f, 3.0f));
}

TEST_F(SceneObjectTest, RotateTurnsAboutTheObjectsOwnAxis) {
    SceneObject& parent = scene.create_object("parent");
    parent.transform().set_local_scale({2, 2, 2});
    SceneObject& model = parent.add_child("model");
    model.transform().set_local_scale({1.5f, 1, 1});
    // Tipped forward first, so its own up is no longer the world's.
    model.transform().set_local_rotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(1, 0, 0)));
    // After the tip the model's own up points along world z. Turning 90 degrees about it sends
    // right from (1, 0, 0) to (0, 1, 0); a turn about the parent's up would have given (0, 0, -1)
    // instead. The expected length of 1 also shows that scale stays out of right().
    model.transform().rotate({0, 1, 0}, 90.0f);
    const glm::vec3 right = model.transform().right();
    EXPECT_NEAR(right.x, 0.0f, 1e-5);
    EXPECT_NEAR(right.y, 1.0f, 1e-5);
    EXPECT_NEAR(right.z, 0.0f, 1e-5);
    // An axis of length zero cannot be normalized, so the call must leave the rotation alone
    // instead of filling it with NaN.
    model.transform().rotate({0, 0, 0}, 45.0f);
    EXPECT_NEAR(model.transform().right().y, 1.0f, 1e-5) << "no axis, no turn";
    // Scales multiply down the chain: 2 x 1.5 = 3 on x, and 2 x 1 = 2 on the other two.
    EXPECT_EQ(model.transform().world_scale(), glm::vec3(3, 2, 2));
}

TEST_F(SceneObjectTest, SetParentRefusesLoopsAndDestroyedParents) {
    SceneObject& root = scene.create_object("root");
    SceneObject& child = root.add_child("child");
    SceneObject& grandchild = child.add_child("grandchild");
    SceneObject& other = scene.create_object("other");
    SceneObject& gone = scene.create_object("gone");
    gone.destroy();

    // Going below its own grandchild, or below itself, would close a ring that no walk up the
    // parents could leave. A refused call changes nothing, so both objects are still roots
    // afterwards.
    root.set_parent(&grandchild);
    root.set_parent(&root);
    other.set_parent(&gone);

    EXPECT_EQ(root.parent(), nullptr);
    EXPECT_EQ(other.parent(), nullptr);
    EXPECT_FALSE(other.is_gone());
    run_frames(1);
    EXPECT_EQ(scene.find("other"), &other) << "an object kept out of a destroyed parent lives on";
}

// The flags of both parents before the move, and the journal entries that the move alone must
// cause.
struct ReparentCase {
    std::string name;
    bool old_parent_active;
    bool new_parent_active;
    Steps expected;
};

class ReparentTest : public SceneObjectTest, public ::testing::WithParamInterface<ReparentCase> {};

// The moved object has been active before whenever it starts under an active parent, so waking
// it again is only `activated`; starting out under an inactive parent it was never created.
TEST_P(ReparentTest, TellsComponentsWhenHierarchyStateChanges) {
    const ReparentCase& c = GetParam();
    SceneObject& from = scene.create_object("from");
    SceneObject& to = scene.create_object("to");
    // The flags are set before the components are added, so the recorders start out under a parent
    // that is already in the wanted state.
    from.set_active(c.old_parent_active);
    to.set_active(c.new_parent_active);
    SceneObject& moved = from.add_child("moved");
    moved.add<Recorder>(journal, "moved");
    SceneObject& below = moved.add_child("below");
    below.add<Recorder>(journal, "below");
    // Throws away what adding the recorders wrote, leaving only the entries of the move to
    // compare.
    journal.take();

    moved.set_parent(&to);

    EXPECT_EQ(journal.take(), c.expected);
}

// Entries come only when the state in the hierarchy flips, so a move between parents of equal
// state is silent. On waking, "moved" gets both created and activated before "below" gets its
// first entry.
INSTANTIATE_TEST_SUITE_P(
    ParentFlags, ReparentTest,
    ::testing::Values(
        ReparentCase{"ActiveToActive", true, true, {}},
        ReparentCase{"ActiveToInactive", true, false, {"moved.deactivated", "below.deactivated"}},
        ReparentCase{"InactiveToActive",
                     false,
                     true,
                     {"moved.created", "moved.activated", "below.created", "below.activated"}},
        ReparentCase{"InactiveToInactive", false, false, {}}),
    CaseName());

}  // namespace
}  // namespace engine::core_test
