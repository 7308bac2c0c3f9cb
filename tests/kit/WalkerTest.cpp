/*
 * Checks the player's movement on foot by feeding the world's input with keys, axes and pointers,
 * running frames and reading where the body and camera end up. Distances follow from speed times
 * time, with small allowances for whole frames. The player starts at the origin facing -Z, so "w"
 * leads towards negative z and "d" towards positive x.
 */
#include "engine/input/Input.h"
#include "tests/kit/KitFixture.h"

namespace kit::test {
namespace {

class WalkerTest : public KitTest {
protected:
    // The last frame lets the release be taken up before the test reads anything. With zero
    // seconds, press and release both fall into that one frame, which makes a tap.
    void hold(const std::string& key, float seconds) {
        world.input().queue_key(key, true);
        run_seconds(seconds);
        world.input().queue_key(key, false);
        world.run_frame();
    }

    // Must stay above the walker, which is fetched from it.
    engine::SceneObject& player = add_player();
    Walker& walker = *player.get<Walker>();
};

TEST_F(WalkerTest, WalkingStopsAtAWallInsteadOfPassingIt) {
    add_box("wall", {0, 2, -5.5f}, {20, 4, 1});  // near face at z = -5
    hold("w", 3.0f);
    const glm::vec3 feet = player.transform().position();
    // The body's centre stops one body radius short of the wall's face. The upper bound shows that
    // the player did walk up to the wall.
    EXPECT_GT(feet.z, -5.0f + Walker::body_radius - 0.05f);
    EXPECT_LT(feet.z, -4.0f);
    EXPECT_NEAR(feet.y, 0.0f, 0.05f);
}

TEST_F(WalkerTest, FallsOntoTheGroundAndStaysThere) {
    player.transform().set_position({0, 3, 0});
    run_seconds(2.0f);
    EXPECT_NEAR(player.transform().position().y, 0.0f, 0.05f);
    EXPECT_TRUE(walker.is_grounded());
}

TEST_F(WalkerTest, JumpRisesAndLandsAgain) {
    run_seconds(0.5f);
    world.input().queue_key("space", true);
    run_seconds(0.3f);
    EXPECT_GT(player.transform().position().y, 0.5f);
    world.input().queue_key("space", false);
    run_seconds(2.0f);
    EXPECT_NEAR(player.transform().position().y, 0.0f, 0.05f);
}

TEST_F(WalkerTest, WalkSpeedSetsHowFarAStrideGoes) {
    walker.walk_speed = 2.0f;
    hold("d", 1.0f);
    // 2 m/s for one second.
    EXPECT_NEAR(player.transform().position().x, 2.0f, 0.1f);
}

TEST_F(WalkerTest, CrouchingLowersTheViewAndSlowsTheWalk) {
    // A tap is enough: the player stays crouched after the key is let go, and then walks at half
    // speed, 1 m in a second instead of 2.
    hold("c", 0.0f);
    EXPECT_TRUE(walker.is_crouching);
    EXPECT_FLOAT_EQ(player.find_child("camera")->transform().local_position().y,
                    Walker::crouching_eye_height);
    walker.walk_speed = 2.0f;
    hold("d", 1.0f);
    EXPECT_NEAR(player.transform().position().x, 1.0f, 0.1f);
}

TEST_F(WalkerTest, LookAxisTurnsTheBodyAndTiltsTheCamera) {
    // The axis is multiplied by look_speed, so dividing by it asks for a turn of 45 degrees and a
    // tilt of 10 in a single frame. Both axes go back to zero afterwards, or later frames would go
    // on turning.
    world.input().set_axis("look_x", 45.0f / walker.look_speed);
    world.input().set_axis("look_y", 10.0f / walker.look_speed);
    world.run_frame();
    world.input().set_axis("look_x", 0);
    world.input().set_axis("look_y", 0);
    const glm::vec3 facing = player.transform().forward();
    EXPECT_NEAR(facing.x, std::sqrt(0.5f), 1e-3);
    EXPECT_NEAR(facing.z, -std::sqrt(0.5f), 1e-3);
    EXPECT_GT(player.find_child("camera")->transform().forward().y, 0.1f);
}

TEST_F(WalkerTest, TheZoomSlidersFingerDoesNotTurnTheView) {
    auto drag = [&](int finger) {
        world.input().queue_pointer({finger, {1000, 300}, engine::PointerPhase::down});
        world.run_frame();
        world.input().queue_pointer({finger, {1100, 300}, engine::PointerPhase::moved});
        world.run_frame();
        world.input().queue_pointer({finger, {1100, 300}, engine::PointerPhase::up});
        world.run_frame();
    };
    // Sets finger 3 aside, so its drag is ignored until now_move gives it back. The same 100 pixel
    // drag then turns the view, and a drag to the right makes the yaw negative.
    player.send_message("do_not_move", 3, engine::Delivery::receiver_required);
    drag(3);
    EXPECT_FLOAT_EQ(walker.yaw(), 0.0f);
    player.send_message("now_move", {}, engine::Delivery::receiver_required);
    drag(3);
    EXPECT_NEAR(walker.yaw(), -100.0f * walker.touch_look_speed, 1e-3);
}

TEST_F(WalkerTest, NothingMovesWhileTimeStands) {
    world.clock().set_time_scale(0.0f);
    // Hung in the air so that a fall would show as well as a step; the position has to match
    // exactly.
    player.transform().set_position({0, 3, 0});
    hold("w", 1.0f);
    EXPECT_EQ(player.transform().position(), glm::vec3(0, 3, 0));
}

}  // namespace
}  // namespace kit::test
