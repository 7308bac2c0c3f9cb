/*
 * Checks how screen presses reach an object through its collider. The fixture puts a box with a
 * recording handler in front of a camera; each test queues pointer events, runs a frame for each,
 * and compares the callbacks heard since the last look. Between them the tests follow a press from
 * down to up and cover what keeps it from the object: a miss, an interface in front, an object
 * switched off, or no main camera.
 */
#include "engine/physics/ColliderPointer.h"

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/scenes/Camera.h"
#include "engine/ui/RectArea.h"
#include "engine/ui/Widgets.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace engine::physics_test {
namespace {

// Notes what the pointer callbacks told it, with the pointer's x.
class PointerProbe : public Component, public PointerHandler {
public:
    std::vector<std::string> heard;
    void pointer_pressed(glm::vec2 at) override { note("pressed", at); }
    void pointer_held(glm::vec2 at) override { note("held", at); }
    void pointer_released(glm::vec2 at) override { note("released", at); }

private:
    void note(const char* what, glm::vec2 at) {
        // The x is cut to a whole number so that the expected strings stay exact.
        heard.push_back(std::string(what) + " " + std::to_string(static_cast<int>(at.x)));
    }
};

// A camera at the origin looking down -Z at a box 5 m away, which fills the middle of the canvas.
class ColliderPointerTest : public PhysicsTest {
protected:
    ColliderPointerTest() {
        scene.create_object("camera").add<Camera>();
        SceneObject& box = add_box("model", {0, 0, -5}, {2, 2, 1});
        probe = &box.add<PointerProbe>();
        world.run_frame();
    }

    // Runs exactly one frame for each event, so a test can count the frames by its calls.
    void pointer(int id, glm::vec2 at, PointerPhase phase) {
        world.input().queue_pointer({id, at, phase});
        world.run_frame();
    }

    // Empties the list as it returns it, so each check sees only what came since the one before.
    std::vector<std::string> heard() { return std::exchange(probe->heard, {}); }

    PointerProbe* probe = nullptr;
    // The middle of a canvas of 1280 by 720, where the box is.
    static constexpr glm::vec2 centre{640, 360};
};

TEST_F(ColliderPointerTest, APressOnTheColliderIsHeldEveryFrameUntilItsPointerGoesUp) {
    pointer(3, centre, PointerPhase::down);
    // The frame of the press already counts as held, so both callbacks come in it, pressed first.
    EXPECT_EQ(heard(), (std::vector<std::string>{"pressed 640", "held 640"}));
    // Held wherever the pointer goes, even off the object.
    pointer(3, {100, 100}, PointerPhase::moved);
    world.run_frame();
    EXPECT_EQ(heard(), (std::vector<std::string>{"held 100", "held 100"}));
    pointer(3, {100, 100}, PointerPhase::up);
    // The frame of the release brings no "held" any more.
    EXPECT_EQ(heard(), (std::vector<std::string>{"released 100"}));
    world.run_frame();
    EXPECT_TRUE(heard().empty());
}

TEST_F(ColliderPointerTest, PressesBesideTheObjectOrUnderAnInterfaceReachNothing) {
    pointer(0, {40, 40}, PointerPhase::down);
    pointer(0, {40, 40}, PointerPhase::up);
    EXPECT_TRUE(heard().empty());

    SceneObject& canvas = scene.create_object("canvas");
    canvas.add<Canvas>();
    canvas.add<RectArea>().stretch();
    SceneObject& panel = canvas.add_child("panel");
    panel.add<RectArea>().stretch();
    // Stretched over the whole canvas, the image takes the press that would otherwise reach the
    // box behind it.
    Image& backdrop = panel.add<Image>();
    pointer(0, centre, PointerPhase::down);
    pointer(0, centre, PointerPhase::up);
    EXPECT_TRUE(heard().empty());

    // The image stays where it is but no longer takes touches, so the same press now passes
    // through to the box.
    backdrop.touch_target = false;
    pointer(0, centre, PointerPhase::down);
    EXPECT_EQ(heard(), (std::vector<std::string>{"pressed 640", "held 640"}));
}

TEST_F(ColliderPointerTest, AnObjectSwitchedOffHearsNoMoreOfItsPress) {
    pointer(0, centre, PointerPhase::down);
    // Drops the entries of the press itself; what is checked below is the silence after the object
    // is switched off, the release included.
    heard();
    probe->object().set_active(false);
    world.run_frame();
    pointer(0, centre, PointerPhase::up);
    EXPECT_TRUE(heard().empty());
}

TEST_F(ColliderPointerTest, WithoutAMainCameraNoPressIsFollowed) {
    // The camera object stays in the scene, so this tests the missing main camera and not a
    // missing object.
    world.find_object("camera")->get<Camera>()->is_main = false;
    pointer(0, centre, PointerPhase::down);
    EXPECT_TRUE(heard().empty());
}

}  // namespace
}  // namespace engine::physics_test
