/*
 * Follows a pulsing button's scale over sixty frames, then switches the pulse off and expects the
 * original size back.
 */
#include "menus/ButtonPulse.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "engine/core/World.h"

namespace {

TEST(ButtonPulse, BreathesAroundTheButtonsOwnSizeAndRestsWhenSwitchedOff) {
    engine::World world;
    auto& button = world.create_scene("main_menu").create_object("level_1");
    // A size other than 1 shows that growth is relative: the peak is 2 * (1 + growth), and the
    // scale never drops below 2.
    button.transform().set_local_scale(glm::vec3(2.0f));
    auto& pulse = button.add<ButtonPulse>();
    float largest = 0.0f;
    for (int frame = 0; frame < 60; ++frame) {
        world.run_frame();
        largest = std::max(largest, button.transform().local_scale().x);
        EXPECT_GE(button.transform().local_scale().x, 2.0f);
    }
    // Frames only sample the pulse, so the peak is met within a tolerance.
    EXPECT_NEAR(largest, 2.0f * (1.0f + pulse.pulse_growth), 0.01f);

    pulse.set_enabled(false);
    world.run_frame();
    EXPECT_EQ(button.transform().local_scale(), glm::vec3(2.0f));
}

}  // namespace
