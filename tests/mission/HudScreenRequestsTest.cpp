/*
 * Checks the screen settings that InGameGUI requests as soon as it is added, with no partners
 * wired and no frame run.
 */
#include <gtest/gtest.h>

#include "engine/app/ScreenSettings.h"
#include "engine/core/World.h"
#include "mission/InGameGUI.h"

namespace {

TEST(HudScreenRequests, AMissionKeepsTheScreenAwakeAndTurning) {
    engine::World world;
    world.create_scene("1").create_object("ingamegui").add<InGameGUI>();
    EXPECT_TRUE(world.screen().never_sleep);
    EXPECT_EQ(world.screen().orientation, engine::ScreenOrientation::follow_device);
    EXPECT_EQ(world.screen().target_frame_rate, 0);
}

}  // namespace
