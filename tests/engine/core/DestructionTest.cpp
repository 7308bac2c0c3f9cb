/*
 * Checks the two stages of destroying an object: it is gone for lookups and references at once,
 * while its memory stays until the end of the frame. Components write their steps and the release
 * of their memory into the fixture's journal, so the tests can compare what happened and in what
 * order. Children follow their parent, and objects changed or made in the middle of a destruction
 * must end up gone as well.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Ref.h"
#include "engine/scenes/BuildList.h"
#include "tests/engine/core/CoreTestSupport.h"

namespace engine::core_test {
namespace {

// Notes when its memory is given back.
class Freed : public Component {
public:
    Freed(Journal& journal, std::string label) : journal_(journal), label_(std::move(label)) {}
    // Runs when the component's memory is released, which comes later than the destroyed step that
    // Recorder notes.
    ~Freed() override { journal_.note(label_ + ".freed"); }

private:
    Journal& journal_;
    std::string label_;
};

// Destroys another object from its frame step.
class Destroyer : public Component {
public:
    // Reads as null once the victim is destroyed, so the check in frame keeps later frames from
    // touching released memory.
    Ref<SceneObject> victim;
    void frame() override {
        if (victim) victim->destroy();
    }
};

class DestructionTest : public EngineTest {};

TEST_F(DestructionTest, DestroyedObjectIsGoneAtOnceForEveryLookUp) {
    SceneObject& parent = scene.create_object("parent");
    SceneObject& target = parent.add_child("target");
    target.set_tag("Player");
    Recorder& recorder = target.add<Recorder>(journal, "r");
    const Ref<SceneObject> object_ref = &target;
    const Ref<Recorder> component_ref = &recorder;

    target.destroy();

    // Using the plain references is still allowed here because no frame has ended; after one they
    // would dangle, and only a Ref could be asked.
    EXPECT_TRUE(target.is_gone());
    EXPECT_TRUE(recorder.is_gone());
    EXPECT_FALSE(object_ref);
    EXPECT_EQ(object_ref.get(), nullptr);
    EXPECT_EQ(component_ref, nullptr);
    EXPECT_FALSE(target.active_in_hierarchy());
    EXPECT_TRUE(parent.children().empty());
    EXPECT_EQ(parent.find_child("target"), nullptr);
    EXPECT_EQ(scene.find("parent/target"), nullptr);
    EXPECT_EQ(world.find_object("target"), nullptr);
    EXPECT_EQ(world.find_with_tag("Player"), nullptr);
    // Inactive objects are included so that the component is missing for being gone, not merely
    // for being switched off.
    EXPECT_EQ(world.find_component<Recorder>(Search::include_inactive), nullptr);
    EXPECT_EQ(target.get<Recorder>(), nullptr);
}

TEST_F(DestructionTest, MemoryIsReleasedAtEndOfFrameAndRefsStaySafe) {
    SceneObject& target = scene.create_object("target");
    target.add<Freed>(journal, "target");
    const Ref<SceneObject> object_ref = &target;
    const Ref<Freed> component_ref = target.get<Freed>();

    target.destroy();
    EXPECT_EQ(journal.take(), Steps{}) << "kept until the frame ends";
    run_frames(1);
    EXPECT_EQ(journal.take(), (Steps{"target.freed"}));

    EXPECT_FALSE(object_ref);
    EXPECT_EQ(component_ref.get(), nullptr);
    // Copying a reference whose object has been released must work and give another empty one.
    const Ref<SceneObject> copied = object_ref;
    EXPECT_FALSE(copied);
    EXPECT_TRUE(scene.roots().empty());
}

TEST_F(DestructionTest, DestroyingParentTakesChildrenAlong) {
    SceneObject& parent = scene.create_object("parent");
    parent.add<Recorder>(journal, "parent");
    SceneObject& child = parent.add_child("child");
    child.add<Recorder>(journal, "child");
    child.add<Freed>(journal, "child");
    SceneObject& sleeping = child.add_child("sleeping");
    sleeping.set_active(false);
    sleeping.add<Freed>(journal, "sleeping");
    const Ref<SceneObject> child_ref = &child;
    const Ref<SceneObject> sleeping_ref = &sleeping;
    // Throws away what building the objects noted, so that only the destruction is compared.
    journal.take();

    parent.destroy();
    // The parent goes through both steps before the child begins. The object called sleeping adds
    // nothing here, since its only component notes just its release.
    EXPECT_EQ(journal.take(), (Steps{"parent.deactivated", "parent.destroyed", "child.deactivated",
                                     "child.destroyed"}));
    EXPECT_FALSE(child_ref);
    EXPECT_FALSE(sleeping_ref);

    run_frames(1);
    // Both are released in the same frame, but the order between them is not promised.
    EXPECT_THAT(journal.take(), ::testing::UnorderedElementsAre("child.freed", "sleeping.freed"));
}

TEST_F(DestructionTest, ObjectDestroyedDuringFrameRunsNoFurtherSteps) {
    SceneObject& killer = scene.create_object("killer");
    SceneObject& victim = scene.create_object("victim");
    victim.add<Recorder>(journal, "victim");
    // The killer was created first, so its frame step comes before the victim's. The victim has
    // already started by then, yet notes neither a frame nor a late frame.
    killer.add<Destroyer>().victim = &victim;
    run_frames(1);
    EXPECT_EQ(journal.take(), (Steps{"victim.created", "victim.activated", "victim.started",
                                     "victim.deactivated", "victim.destroyed"}));
    run_frames(1);
    EXPECT_EQ(journal.take(), Steps{});
}

TEST_F(DestructionTest, DestroyingChildAndParentInOneFrameReleasesBothOnce) {
    SceneObject& parent = scene.create_object("parent");
    parent.add<Freed>(journal, "parent");
    SceneObject& child = parent.add_child("child");
    child.add<Freed>(journal, "child");
    child.destroy();
    // The child was already destroyed on its own; being reached again through its parent must not
    // release it twice, which would note it twice.
    parent.destroy();
    run_frames(1);
    EXPECT_THAT(journal.take(), ::testing::UnorderedElementsAre("parent.freed", "child.freed"));
}

// Whatever is hung on an object after it was destroyed goes with it, so a reference to it never
// outlives its memory.
TEST_F(DestructionTest, WhatIsAddedToDestroyedObjectIsGoneToo) {
    SceneObject& doomed = scene.create_object("doomed");
    doomed.destroy();
    SceneObject& late_child = doomed.add_child("late_child");
    // The component is still constructed and returned, so the caller gets a valid reference for
    // this frame, but none of its lifecycle steps run, as the empty journal at the end shows.
    Recorder& late_component = doomed.add<Recorder>(journal, "late");
    const Ref<SceneObject> child_ref = &late_child;
    const Ref<Recorder> component_ref = &late_component;

    EXPECT_TRUE(late_child.is_gone());
    EXPECT_TRUE(late_component.is_gone());
    run_frames(1);
    EXPECT_FALSE(child_ref);
    EXPECT_FALSE(component_ref);
    EXPECT_EQ(journal.take(), Steps{});
}

// Leaves something behind in its own scene when destroyed.
class Dropper : public Component {
public:
    // Refers to the test's own variable, which therefore has to live until the component's
    // destroyed step has run.
    explicit Dropper(Ref<SceneObject>& dropped) : dropped_(dropped) {}
    // Adds an object to a scene that is in the middle of closing, after its destruction has begun.
    void destroyed() override { dropped_ = &object().scene().create_object("loot"); }

private:
    Ref<SceneObject>& dropped_;
};

TEST_F(DestructionTest, ObjectMadeWhileItsSceneClosesReadsGoneAfterwards) {
    world.build_list().add("next", [](Scene&) {});
    Ref<SceneObject> loot;
    scene.create_object("enemy").add<Dropper>(loot);
    world.load_scene("next");
    // The scene change is carried out within this frame: the old scene closes, the enemy drops its
    // loot, and the loot must go with the scene.
    run_frames(1);
    EXPECT_EQ(world.active_scene().name(), "next");
    EXPECT_FALSE(loot);
    EXPECT_EQ(world.find_object("loot"), nullptr);
}

}  // namespace
}  // namespace engine::core_test
