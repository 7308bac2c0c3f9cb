/*
 * Checks that the main menu's screen requests (no sleep, device orientation, 60 frames a second)
 * are made by its first frame and not when the component is added.
 */
#include <gtest/gtest.h>

#include "engine/app/ScreenSettings.h"
#include "engine/core/World.h"
#include "menus/main_menu_1.h"

namespace {

TEST(MenuScreenRequests, TheMenuKeepsTheScreenAwakeTurningAndAtSixtyFrames) {
    engine::World world;
    world.create_scene("menu").create_object("main_menu").add<main_menu_1>();
    EXPECT_FALSE(world.screen().never_sleep);
    world.run_frame();
    EXPECT_TRUE(world.screen().never_sleep);
    EXPECT_EQ(world.screen().orientation, engine::ScreenOrientation::follow_device);
    EXPECT_EQ(world.screen().target_frame_rate, 60);
}

}  // namespace
