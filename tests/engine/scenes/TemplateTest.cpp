/*
 * Exercises copies made from a Template, which pairs a name with a builder that fills in a new
 * root object. world.instantiate runs the builder, places the copy at a pose given in world space,
 * optionally under a parent, and wakes it unless that parent is inactive. The tests check the pose
 * through transforms and the waking through the journal shared by the soldier's parts.
 */
#include "engine/scenes/Template.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "tests/engine/core/CoreTestSupport.h"

namespace engine::core_test {
namespace {

constexpr float tolerance = 1e-5f;

// Each axis may be off by the tolerance, since turning by a quaternion leaves small rounding
// errors where zeros are expected.
void expect_near(const glm::vec3& actual, const glm::vec3& expected) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class TemplateTest : public EngineTest {
protected:
    const Template soldier{"soldier", [this](SceneObject& root) {
                               root.set_tag("Flesh");
                               root.add<Recorder>(journal, "soldier");
                               root.add_child("gun").add<Recorder>(journal, "gun");
                               SceneObject& ragdoll = root.add_child("ragdoll");
                               // Switched off inside the builder, so "ragdoll" must be missing
                               // from the steps even when the rest of the copy wakes.
                               ragdoll.set_active(false);
                               ragdoll.add<Recorder>(journal, "ragdoll");
                           }};
    // A quarter turn about y carries the forward direction (0, 0, -1) to (-1, 0, 0).
    const glm::quat facing_left = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));
};

TEST_F(TemplateTest, CopyStandsWhereAskedAndWakesAtOnce) {
    SceneObject& copy = world.instantiate(soldier, {4.0f, 0.0f, -2.0f}, facing_left);

    // These steps are written within instantiate itself; started follows in the next frame.
    EXPECT_EQ(journal.take(),
              (Steps{"soldier.created", "soldier.activated", "gun.created", "gun.activated"}));
    EXPECT_EQ(copy.name(), "soldier");
    EXPECT_EQ(copy.tag(), "Flesh");
    EXPECT_EQ(&copy.scene(), &scene);
    expect_near(copy.transform().position(), {4.0f, 0.0f, -2.0f});
    // The gun was given no offset of its own, so it stands exactly where the root does.
    expect_near(copy.find_child("gun")->transform().position(), {4.0f, 0.0f, -2.0f});
    expect_near(copy.transform().forward(), {-1.0f, 0.0f, 0.0f});

    run_frames(1);
    EXPECT_EQ(journal.take(), (Steps{"soldier.started", "gun.started", "soldier.frame", "gun.frame",
                                     "soldier.late_frame", "gun.late_frame"}));
}

TEST_F(TemplateTest, EachCopyIsItsOwn) {
    SceneObject& first = world.instantiate(soldier, {0.0f, 0.0f, 0.0f}, facing_left);
    SceneObject& second = world.instantiate(soldier, {1.0f, 0.0f, 0.0f}, facing_left);
    EXPECT_NE(&first, &second);
    first.destroy();
    EXPECT_FALSE(second.is_gone());
    // No frame has run since the destroy, so a destroyed object must drop out of the tag search at
    // once.
    EXPECT_EQ(world.find_all_with_tag("Flesh"), std::vector<SceneObject*>{&second});
}

TEST_F(TemplateTest, CopyUnderParentTakesWorldPose) {
    SceneObject& spawn = scene.create_object("spawn_point");
    spawn.transform().set_local_position({10.0f, 0.0f, 0.0f});
    spawn.transform().set_local_rotation(facing_left);

    // The pose is meant in world space, so it has to be converted for the parent. From spawn at
    // (10, 0, 0) the copy is 5 away along z, which under the quarter turn is a local position of
    // (-5, 0, 0). Its identity rotation likewise has to undo the parent's turn.
    SceneObject& copy =
        world.instantiate(soldier, {10.0f, 0.0f, 5.0f}, glm::quat(1.0f, 0.0f, 0.0f, 0.0f), &spawn);

    EXPECT_EQ(copy.parent(), &spawn);
    expect_near(copy.transform().position(), {10.0f, 0.0f, 5.0f});
    expect_near(copy.transform().forward(), {0.0f, 0.0f, -1.0f});
}

TEST_F(TemplateTest, CopyUnderInactiveParentSleeps) {
    SceneObject& pool = scene.create_object("pool");
    pool.set_active(false);
    world.instantiate(soldier, {0.0f, 0.0f, 0.0f}, facing_left, &pool);
    // A frame alone must not wake the copy while its parent is inactive.
    run_frames(1);
    EXPECT_EQ(journal.take(), Steps{});
    // Waking the parent runs the steps held back since instantiate, for the soldier and its gun
    // but still not for the ragdoll.
    pool.set_active(true);
    EXPECT_EQ(journal.take(),
              (Steps{"soldier.created", "soldier.activated", "gun.created", "gun.activated"}));
}

}  // namespace
}  // namespace engine::core_test
