/*
 * Checks that health_bar_controller turns a health value into the horizontal scale and position of
 * its fill object. Each case builds a bar with one child, sends change_health by name and compares
 * the child's transform.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "mission/health_bar_controller.h"

namespace {

struct BarCase {
    int health;
    float length;
};

class HealthBar : public testing::TestWithParam<BarCase> {};

// The bar answers the named message, shrinking towards its left end, clamped to 0..100.
TEST_P(HealthBar, ShrinksTowardsItsLeftEnd) {
    engine::World world;
    engine::SceneObject& bar = world.create_scene("1").create_object("bar");
    engine::SceneObject& fill = bar.add_child("fill");
    bar.add<health_bar_controller>().fg_object = &fill;
    bar.send_message("change_health", GetParam().health, engine::Delivery::receiver_required);
    EXPECT_FLOAT_EQ(fill.transform().local_scale().x, GetParam().length);
    EXPECT_FLOAT_EQ(fill.transform().local_scale().y, 1.0f);
    // The shift keeps the left end fixed: at health 50 the length is 0.5 and x is -1.5 * 0.5 =
    // -0.75, while at 100 it is 0.
    EXPECT_FLOAT_EQ(fill.transform().local_position().x, -1.5f * (1.0f - GetParam().length));
    EXPECT_TRUE(world.log().lines().empty());
}

INSTANTIATE_TEST_SUITE_P(Values, HealthBar,
                         testing::Values(BarCase{100, 1.0f}, BarCase{50, 0.5f}, BarCase{0, 0.0f},
                                         BarCase{130, 1.0f}, BarCase{-20, 0.0f}));

}  // namespace
