/*
 * Tests the components that turn objects: rotate and Rotate, two separate classes whose names
 * differ only in case, and RotatingCharacters, which turns a model by dragging. Some turns follow
 * the game clock and others go by a fixed step per frame, and the tests tell them apart by
 * stopping the clock or changing a frame's length. Turns are compared as quaternions through
 * degrees_between, so whole extra revolutions do not show.
 */
#include <string>

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/scenes/Camera.h"
#include "tests/ui_fx/MotionFixture.h"
#include "ui_fx/ConstantRotations.h"
#include "ui_fx/RotatingCharacters.h"

namespace ui_fx_test {
namespace {

class RotationTest : public MotionFixture {
protected:
    glm::quat turned(const glm::vec3& axis, float degrees) const {
        return glm::angleAxis(glm::radians(degrees), axis);
    }
};

TEST_F(RotationTest, EachAxisTurnsAtItsOwnRate) {
    struct Case {
        const char* axis;
        glm::vec3 about;
        // After one second of 60 frames at speed 10, and again with the clock stopped.
        float degrees;
        float degrees_paused;
    };
    // "y" adds its speed of 10 each frame, 60 * 10 = 600 degrees, and ignores the clock. The other
    // axes add 10 degrees a second and stop with it. Since 600 degrees look the same as 240, the
    // comparison cannot tell these two apart.
    const Case cases[] = {
        {"y", {0, 1, 0}, 600, 600}, {"x", {1, 0, 0}, 10, 0},   {"z", {0, 0, 1}, 10, 0},
        {"-z", {0, 0, 1}, -10, 0},  {"-x", {1, 0, 0}, -10, 0},
    };
    for (const Case& c : cases) {
        for (const bool paused : {false, true}) {
            world.clock().set_time_scale(paused ? 0.0f : 1.0f);
            engine::SceneObject& coin = scene.create_object(std::string("coin_") + c.axis);
            coin.add<rotate>().rotate_along = c.axis;
            run_frames(60);
            const float expected = paused ? c.degrees_paused : c.degrees;
            EXPECT_LT(degrees_between(coin.transform().local_rotation(), turned(c.about, expected)),
                      0.05f)
                << c.axis << (paused ? " paused" : "");
            // Removed so that the next round, which may use the same name, starts with a single
            // unturned coin.
            coin.destroy();
        }
    }
}

TEST_F(RotationTest, YTurnsBySpeedEveryFrameWhateverTheFrameLasts) {
    engine::SceneObject& coin = scene.create_object("coin");
    coin.add<rotate>();
    // A turn that followed time would give 10 * 0.5 = 5 degrees here instead of 10. No axis is
    // set, so this also shows that y is the default.
    world.run_frame(0.5f);
    EXPECT_LT(degrees_between(coin.transform().local_rotation(), turned({0, 1, 0}, 10)), 0.01f);
}

TEST_F(RotationTest, AnUnknownAxisTurnsNothingAndSaysSoEveryFrame) {
    engine::SceneObject& coin = scene.create_object("spinner");
    // The names of the axes are case-sensitive: "Y" is not "y".
    coin.add<rotate>().rotate_along = "Y";
    run_frames(3);
    EXPECT_EQ(coin.transform().local_rotation(), glm::quat(1, 0, 0, 0));
    int lines = 0;
    for (const engine::LogLine& line : world.log().lines()) {
        // The text has to match the component's message letter for letter, its spelling included,
        // and ends with the object's name.
        lines += line.text == "please! check your cordinate for rotating for spinner" ? 1 : 0;
    }
    EXPECT_EQ(lines, 3);
}

TEST_F(RotationTest, RotateSpinsAboutZAtAThousandDegreesASecond) {
    engine::SceneObject& wheel = scene.create_object("wheel");
    wheel.add<Rotate>();
    // Six frames are a tenth of a second: 1000 * 0.1 = 100 degrees.
    run_frames(6);
    EXPECT_LT(degrees_between(wheel.transform().local_rotation(), turned({0, 0, 1}, 100)), 0.05f);
    world.clock().set_time_scale(0.0f);
    run_frames(6);
    EXPECT_LT(degrees_between(wheel.transform().local_rotation(), turned({0, 0, 1}, 100)), 0.05f);
}

// The shop's weapon model in front of the menu camera, turned by drags across its stand.
class DragTurnTest : public MotionFixture {
protected:
    DragTurnTest() {
        scene.create_object("main_camera").add<engine::Camera>();
        // The stand carries the collider that a press must hit and the component that reacts; the
        // model that turns is a separate object.
        engine::SceneObject& stand = scene.create_object("weapon_stand");
        stand.transform().set_position({0, 0, -3});
        stand.add<engine::BoxCollider>().size = {2, 1, 1};
        viewer = &stand.add<RotatingCharacters>();
        viewer->Character = &scene.create_object("weapon_model");
        world.run_frame();
    }

    // Runs a frame after each event, so no two pointer events share a frame and each move can be
    // checked by itself.
    void pointer(glm::vec2 at, engine::PointerPhase phase) {
        world.input().queue_pointer({1, at, phase});
        world.run_frame();
    }
    // The model's turn about its up axis, in degrees.
    float heading() const {
        const glm::quat turn = viewer->Character->transform().local_rotation();
        // glm::angle gives no negative angles, so the direction is read from the axis: a turn of
        // -10 comes back as 10 about the downward axis. For an unturned model the angle is 0 and
        // the axis does not matter.
        return glm::degrees(glm::angle(turn)) * (glm::axis(turn).y < 0 ? -1.0f : 1.0f);
    }

    RotatingCharacters* viewer = nullptr;
};

TEST_F(DragTurnTest, EveryFrameWithASidewaysMoveTurnsTenDegreesHoweverFar) {
    pointer({640, 360}, engine::PointerPhase::down);
    EXPECT_EQ(viewer->LastMousePos, glm::vec3(640, 360, 0));
    EXPECT_FLOAT_EQ(heading(), 0.0f);
    // One pixel to the right turns -10 degrees, and the 200 pixels of the next move turn just as
    // much. Only the direction of the move counts.
    pointer({641, 360}, engine::PointerPhase::moved);
    EXPECT_NEAR(heading(), -10.0f, 1e-3);
    pointer({841, 300}, engine::PointerPhase::moved);
    EXPECT_NEAR(heading(), -20.0f, 1e-3);
    EXPECT_EQ(viewer->LastMousePos, glm::vec3(841, 300, 0));
    // Still, or straight up and down: nothing.
    run_frames(5);
    pointer({841, 100}, engine::PointerPhase::moved);
    EXPECT_NEAR(heading(), -20.0f, 1e-3);
    // Back the other way, even far off the model, while the press lasts.
    pointer({40, 100}, engine::PointerPhase::moved);
    EXPECT_NEAR(heading(), -10.0f, 1e-3);
    pointer({40, 100}, engine::PointerPhase::up);
    // The release has ended the drag, so this long move to the right changes nothing.
    pointer({1000, 100}, engine::PointerPhase::moved);
    EXPECT_NEAR(heading(), -10.0f, 1e-3);
}

TEST_F(DragTurnTest, APressBesideTheModelTurnsNothing) {
    // The press misses the stand's collider, and a drag that did not begin on it is ignored for as
    // long as it lasts.
    pointer({40, 40}, engine::PointerPhase::down);
    pointer({400, 40}, engine::PointerPhase::moved);
    EXPECT_FLOAT_EQ(heading(), 0.0f);
}

}  // namespace
}  // namespace ui_fx_test
