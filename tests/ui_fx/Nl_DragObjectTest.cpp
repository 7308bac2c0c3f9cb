/*
 * Drives Nl_DragObject with queued mouse and key input and checks what it does to a crate and its
 * rigid body. Alt with the right button over the crate takes it; while taken it follows the
 * pointer at a fixed depth and can be turned with the axes, and releasing the button drops it.
 * Input is only queued by the helpers, so a frame has to run before its effect can be checked. The
 * camera is shared through the static Nl_DragObject::Cam, which the fixture sets and clears.
 */
#include "ui_fx/Nl_DragObject.h"

#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsSpace.h"
#include "engine/scenes/CameraRays.h"
#include "tests/ui_fx/MotionFixture.h"

namespace ui_fx_test {
namespace {

// A crate floating 5 m in front of a camera at the origin, in the middle of the view.
class DragToolTest : public MotionFixture {
protected:
    DragToolTest() {
        camera = &scene.create_object("camera").add<engine::Camera>();
        Nl_DragObject::Cam = camera;
        crate.transform().set_position({0, 0, -5});
        crate.add<engine::BoxCollider>();
        body = &crate.add<engine::RigidBody>();
        // Without this the crate would sink during the frames before a test takes it.
        body->use_gravity = false;
        tool = &crate.add<Nl_DragObject>();
        world.run_frame();
    }
    // Cam is static and would otherwise still point to this world's camera after the world is
    // gone. This runs before the base class destroys the world.
    ~DragToolTest() override { Nl_DragObject::Cam = nullptr; }

    void mouse(glm::vec2 at) { world.input().queue_pointer({0, at, engine::PointerPhase::moved}); }
    void key(const char* name, bool down) { world.input().queue_key(name, down); }
    // All three inputs go into one frame, which therefore sees the press with alt already held and
    // the pointer at the middle of the 1280 x 720 view.
    void take_at_centre() {
        mouse({640, 360});
        key("left alt", true);
        key("mouse1", true);
        world.run_frame();
    }

    engine::Camera* camera = nullptr;
    engine::SceneObject& crate = scene.create_object("crate");
    engine::RigidBody* body = nullptr;
    Nl_DragObject* tool = nullptr;
};

TEST_F(DragToolTest, AltAndARightClickOnTheObjectTakeIt) {
    body->linear_velocity = {0, 0, 1};
    // The bodies move after the components' frames: one frame of drift before the click.
    world.run_frame();
    take_at_centre();
    EXPECT_TRUE(tool->isTaken);
    EXPECT_EQ(tool->rigidboy.get(), body);
    // It drifted a sixtieth of a metre towards the camera before the click.
    EXPECT_NEAR(tool->distanceZ, 5.0f - 1.0f / 60, 1e-4);
    // The pointer's ray runs through the crate's centre, so there is no gap to keep between the
    // two.
    EXPECT_LT(glm::length(tool->offset), 1e-4f);
    EXPECT_LT(glm::length(body->linear_velocity), 1e-3f) << "held still";
    EXPECT_FALSE(body->use_gravity);
    EXPECT_TRUE(body->freeze_rotation);
}

TEST_F(DragToolTest, AClickWithoutAltOrBesideTheObjectTakesNothing) {
    mouse({640, 360});
    key("mouse1", true);
    world.run_frame();
    EXPECT_FALSE(tool->isTaken);
    // Released and given a frame of its own, so that the next press is a new one and fails because
    // of the pointer's place alone.
    key("mouse1", false);
    mouse({40, 40});
    key("left alt", true);
    world.run_frame();
    key("mouse1", true);
    world.run_frame();
    EXPECT_FALSE(tool->isTaken);
}

TEST_F(DragToolTest, ItFollowsTheMouseAtItsDepthAndFallsWhenLetGo) {
    take_at_centre();
    // Along the view, to the spot 1 m left of where it was taken, at the same depth.
    const glm::vec2 left_spot{640 - 360 / (5 * 0.57735f) * 1.0f, 360};
    mouse(left_spot);
    run_frames(10);
    // Worked out from the tool's own depth and offset, while the check on x below tests the result
    // against a plain number.
    const glm::vec3 wanted =
        engine::pointer_to_world(*camera, left_spot, tool->distanceZ) + tool->offset;
    EXPECT_LT(glm::distance(crate.transform().position(), wanted), 0.02f);
    EXPECT_NEAR(crate.transform().position().x, -1.0f, 0.05f);

    key("mouse1", false);
    world.run_frame();
    EXPECT_FALSE(tool->isTaken);
    // Letting go switches gravity on even though the crate had it off before it was taken.
    EXPECT_TRUE(body->use_gravity);
    EXPECT_FALSE(body->freeze_rotation);
    const float height = crate.transform().position().y;
    run_frames(30);
    EXPECT_LT(crate.transform().position().y, height - 0.5f) << "it drops under gravity";
}

TEST_F(DragToolTest, AltWithTheAxesTurnsATakenObject) {
    take_at_centre();
    world.input().set_axis("horizontal", 1.0f);
    // Sixty frames are one second, so a full axis turns the crate at 100 degrees a second. The
    // sign of the axis is left open by the abs below.
    run_frames(60);
    const glm::quat turn = crate.transform().rotation();
    EXPECT_NEAR(glm::degrees(glm::angle(turn)), 100.0f, 0.5f);
    EXPECT_NEAR(std::abs(glm::axis(turn).y), 1.0f, 1e-3);
    // The horizontal axis is still held at 1, so it is the missing alt that stops the turning.
    key("left alt", false);
    run_frames(30);
    EXPECT_LT(degrees_between(crate.transform().rotation(), turn), 0.01f);
}

TEST_F(DragToolTest, WithoutACameraTheToolDoesNothing) {
    Nl_DragObject::Cam = nullptr;
    // The same input that takes the crate in the other tests, so the missing camera is what makes
    // the difference.
    take_at_centre();
    EXPECT_FALSE(tool->isTaken);
}

}  // namespace
}  // namespace ui_fx_test
