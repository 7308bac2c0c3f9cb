/*
 * Checks how a health value becomes a damage percentage, a number on the HUD and the fill of the
 * bar. The display tests change the health and then run a frame, because the readout catches up
 * during frames.
 */
#include "mission/HealthReadout.h"

#include <limits>

#include <gtest/gtest.h>

#include "HudFixture.h"
#include "engine/prefs/PreferenceStore.h"
#include "kit/PlayerHealth.h"
#include "mission/KitNames.h"

namespace {

struct ReadoutFixture : HudFixture {
    ReadoutFixture() {
        health = &object("player").add<kit::PlayerHealth>();
        auto& readout = root.add_child("health_readout").add<HealthReadout>();
        readout.player = health;
        readout.ingame_gui = gui;
        world.run_frame();
    }
    kit::PlayerHealth* health = nullptr;
};

// A health of 33.4 means 66.6 damage, rounded to 67. Health above 100 gives negative damage, huge
// damage stops at 1000, and a value that is not a number counts as none.
TEST(HealthReadout, DamageInPercentOfTheStartRoundsAndClamps) {
    EXPECT_EQ(HealthReadout::overall_damage(70.0f), 30);
    EXPECT_EQ(HealthReadout::overall_damage(33.4f), 67);
    EXPECT_EQ(HealthReadout::overall_damage(150.0f), -50);
    EXPECT_EQ(HealthReadout::overall_damage(-1e30f), 1000);
    EXPECT_EQ(HealthReadout::overall_damage(std::numeric_limits<float>::quiet_NaN()), 0);
}

TEST(HealthReadout, TheBarFollowsHitsAndHeals) {
    ReadoutFixture f;
    EXPECT_EQ(f.text("health_value_count"), "100");
    f.health->take_damage(30.0f);
    f.world.run_frame();
    EXPECT_EQ(f.text("health_value_count"), "70");
    EXPECT_FLOAT_EQ(f.gui->health_image->fill_amount, 0.7f);
    // 70 plus 80 would be 150, but health stops at its start.
    f.health->heal(80.0f);
    f.world.run_frame();
    EXPECT_EQ(f.text("health_value_count"), "100");
}

// Armour raises the start to 200, so losing 50 leaves 150, shown as 75 percent.
TEST(HealthReadout, PercentIsOfTheArmouredStart) {
    ReadoutFixture f;
    f.world.prefs().set_float("PlayerArmour", 200.0f);
    auto& armoured = f.root.add_child("armoured").add<kit::PlayerHealth>();
    armoured.armour_key = kit_names().player_armour_key;
    auto& readout = f.root.add_child("armoured_readout").add<HealthReadout>();
    readout.player = &armoured;
    readout.ingame_gui = f.gui;
    f.world.run_frame();
    armoured.take_damage(50.0f);
    f.world.run_frame();
    EXPECT_EQ(f.text("health_value_count"), "75");
}

}  // namespace
