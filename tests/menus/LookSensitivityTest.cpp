/*
 * Checks that the stored look sensitivity scales a walker's two look speeds once at the start of
 * play, and that a missing walker is logged. Each parameter case writes "sen_value" to the
 * preferences, or leaves it out, before the component is added. The speeds found afterwards are
 * compared with copies taken beforehand, so the tests hold whatever the walker's default speeds
 * are.
 */
#include "menus/LookSensitivity.h"

#include <limits>

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/prefs/PreferenceStore.h"
#include "kit/Walker.h"

namespace {

struct SensitivityCase {
    // Becomes the test's suffix through the lambda at the end of the suite, so it has to be unique
    // and made of letters, digits and underscores.
    const char* name;
    // When false, the preference is never written and sen_value below is ignored.
    bool stored;
    float sen_value;
    float factor;
};

class PlayerLook : public testing::TestWithParam<SensitivityCase> {};

TEST_P(PlayerLook, TheMissionStartScalesBothLookSpeedsOnce) {
    const SensitivityCase& c = GetParam();
    engine::World world;
    if (c.stored) world.prefs().set_float("sen_value", c.sen_value);
    auto& player = world.create_scene("1").create_object("Player");
    auto& walker = player.add<kit::Walker>();
    const float look_speed = walker.look_speed;
    const float touch_look_speed = walker.touch_look_speed;
    player.add<LookSensitivity>();
    world.run_frame();
    // The second frame shows that the factor is not applied again: with 0.5 a repeat would leave a
    // quarter of the speed.
    world.run_frame();
    EXPECT_FLOAT_EQ(walker.look_speed, look_speed * c.factor);
    EXPECT_FLOAT_EQ(walker.touch_look_speed, touch_look_speed * c.factor);
}

// The expected factors pin the accepted range at 0.1 to 2.0: -3 is raised to 0.1 and 40 is lowered
// to 2. A NaN, which no comparison could clamp, counts as 1, the same as a value never set.
INSTANTIATE_TEST_SUITE_P(StoredValues, PlayerLook,
                         testing::Values(SensitivityCase{"never_set", false, 0, 1.0f},
                                         SensitivityCase{"slow", true, 0.5f, 0.5f},
                                         SensitivityCase{"fastest", true, 2.0f, 2.0f},
                                         SensitivityCase{"below_the_range", true, -3.0f, 0.1f},
                                         SensitivityCase{"above_the_range", true, 40.0f, 2.0f},
                                         SensitivityCase{"not_a_number", true,
                                                         std::numeric_limits<float>::quiet_NaN(),
                                                         1.0f}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(PlayerLookWithoutWalker, SaysWhatIsMissing) {
    engine::World world;
    world.create_scene("1").create_object("Player").add<LookSensitivity>();
    world.run_frame();
    EXPECT_TRUE(world.log().contains("look sensitivity on Player has no walker beside it"));
}

}  // namespace
