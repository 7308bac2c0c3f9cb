/*
 * Checks how the player's health starts, falls, is shielded, heals and ends. The table test stores
 * an armour preference before the player starts and reads the points that come of it. The other
 * tests use a player with the default 100 points whose health is wired to a death counter and a
 * pain recorder, so each hit can be followed both in the numbers and in the calls it sends out.
 */
#include <cmath>
#include <limits>
#include <optional>

#include "engine/prefs/PreferenceStore.h"
#include "tests/kit/KitFixture.h"

namespace kit::test {
namespace {

struct ArmourCase {
    std::string name;
    // No value means that the preference is not stored, which is a different case from a stored
    // value that cannot be used.
    std::optional<float> stored;
    float hit_points;
};

class PlayerArmourTest : public KitTableTest<ArmourCase> {};

TEST_P(PlayerArmourTest, StartsWithStoredArmourAndTwiceThatAsMaximum) {
    // Has to come before add_player(), which runs the frame that starts the player.
    if (GetParam().stored) world.prefs().set_float("PlayerArmour", *GetParam().stored);
    const auto& health = *add_player().get<PlayerHealth>();
    EXPECT_FLOAT_EQ(health.hit_points, GetParam().hit_points);
    EXPECT_FLOAT_EQ(health.max_hit_points, 2 * GetParam().hit_points);
    // The percentage is of the starting points, not of the maximum: 133.1 out of a possible 266.2
    // still reads 100.
    EXPECT_FLOAT_EQ(health.health_percent(), 100.0f);
}

// A stored value that is not a number or is negative counts as absent and gives 100 points.
INSTANTIATE_TEST_SUITE_P(
    Armour, PlayerArmourTest,
    ::testing::Values(ArmourCase{"Absent", std::nullopt, 100.0f},
                      ArmourCase{"Raised", 133.1f, 133.1f},
                      ArmourCase{"NotANumber", std::numeric_limits<float>::quiet_NaN(), 100.0f},
                      ArmourCase{"Negative", -5.0f, 100.0f}),
    [](const auto& entry) { return entry.param.name; });

class PlayerHealthTest : public KitTest {
protected:
    PlayerHealthTest() {
        engine::SceneObject& manager = scene.create_object("game_manager");
        deaths = &manager.add<DeathCounter>();
        engine::SceneObject& overlay = scene.create_object("pain_fade");
        pain = &overlay.add<PainRecorder>();
        health = add_player().get<PlayerHealth>();
        // Health is handed the objects rather than the recorders on them. They are set after the
        // start, since add_player() has already run a frame.
        health->game_manager = &manager;
        health->pain_fade = &overlay;
    }

    DeathCounter* deaths = nullptr;
    PainRecorder* pain = nullptr;
    PlayerHealth* health = nullptr;
};

TEST_F(PlayerHealthTest, DyingCallsGameFailExactlyOnce) {
    health->take_damage(60);
    EXPECT_EQ(deaths->calls, 0);
    health->take_damage(60);
    // The second hit takes 120 in all from 100 points, which stops at zero and reports the death.
    // This third one lands on a dead player and must not report it again, nor may healing bring
    // the player back.
    health->take_damage(60);
    EXPECT_TRUE(health->is_dead());
    EXPECT_FLOAT_EQ(health->hit_points, 0.0f);
    EXPECT_EQ(deaths->calls, 1);
    health->heal(50);
    EXPECT_FLOAT_EQ(health->hit_points, 0.0f);
}

TEST_F(PlayerHealthTest, HurtRunsThePainFadeWithItsLength) {
    health->take_damage(10);
    EXPECT_FLOAT_EQ(pain->asked_length, 0.75f);
    EXPECT_EQ(pain->sequences_begun, 1);
    // The recorder is still waiting for the next frame at this point.
    EXPECT_EQ(pain->sequences_finished, 0);
    world.run_frame();
    EXPECT_EQ(pain->sequences_finished, 1);
    EXPECT_FLOAT_EQ(health->health_percent(), 90.0f);
}

TEST_F(PlayerHealthTest, BadDamageNeitherHurtsNorShowsPain) {
    // A negative amount must not turn into healing, and NaN must not spread into the hit points.
    for (float amount : {0.0f, -20.0f, std::numeric_limits<float>::quiet_NaN()}) {
        health->take_damage(amount);
    }
    EXPECT_FLOAT_EQ(health->hit_points, 100.0f);
    EXPECT_EQ(pain->sequences_begun, 0);
}

TEST_F(PlayerHealthTest, WornArmourTakesTheDamageUntilItIsUsedUp) {
    health->wear_armour(50);
    health->take_damage(30);
    EXPECT_FLOAT_EQ(health->armour, 20.0f);
    EXPECT_FLOAT_EQ(health->hit_points, 100.0f);
    EXPECT_EQ(pain->sequences_begun, 1) << "a hit on the armour still hurts";
    // The 20 left of the armour absorb part of this hit and the other 10 reach the player: 100
    // becomes 90.
    health->take_damage(30);
    EXPECT_FLOAT_EQ(health->armour, 0.0f);
    EXPECT_FLOAT_EQ(health->hit_points, 90.0f);
    health->take_damage(95);
    EXPECT_TRUE(health->is_dead());
    // Using up the armour leaves its maximum as it was when put on.
    EXPECT_FLOAT_EQ(health->max_armour, 50.0f);
}

TEST_F(PlayerHealthTest, HealingStopsAtTheMaximum) {
    health->heal(250);
    EXPECT_FLOAT_EQ(health->hit_points, 200.0f);
}

TEST_F(PlayerHealthTest, MedicKitMessageHealsHalfTheMaximum) {
    // 100 less 70 is 30, and half of the 200 maximum brings it to 130. A second kit would make 230
    // and is held at 200. The message and the direct call have the same effect.
    health->take_damage(70);
    health->object().send_message("use_medic_kit", {}, engine::Delivery::receiver_required);
    EXPECT_FLOAT_EQ(health->hit_points, 130.0f);
    health->use_medic_kit();
    EXPECT_FLOAT_EQ(health->hit_points, 200.0f);
}

}  // namespace
}  // namespace kit::test
