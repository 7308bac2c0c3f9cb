/*
 * Checks a weapon from trigger to target: rate of fire, reloading, damage to head and body, zoom
 * and upgrades. Shots are fired by calling fire() and running frames, and they are judged by the
 * weapon's counters and the enemy's hit points. Recorder components take the HUD's and a health
 * bar's place to catch what an enemy's health sends out. Most tests first set the weapon's
 * figures, so that they do not hang on the data file; a few check that file's figures on purpose.
 */
#include <cmath>
#include <limits>

#include "engine/input/Input.h"
#include "engine/scenes/Camera.h"
#include "tests/kit/KitFixture.h"

namespace kit::test {

// Stands in for the HUD, which counts head shots.
class HeadShotCounter : public engine::Component {
public:
    ENGINE_DESCRIBED(HeadShotCounter)
    void head_shot() { ++count; }
    int count = 0;
};

// Lists head_shot as an operation under its own name. The counter implements no kit interface, so
// this description is what makes it known.
ENGINE_DESCRIBE(HeadShotCounter) {
    t.operation(ENGINE_NAMED(head_shot));
}

// Stands in for a health bar on the enemy: keeps each value it is told.
class HealthBarRecorder : public engine::Component {
public:
    ENGINE_DESCRIBED(HealthBarRecorder)
    void change_health(int value) { told.push_back(value); }
    // Kept in order, so a test sees each step and not just the last value.
    std::vector<int> told;
};

ENGINE_DESCRIBE(HealthBarRecorder) {
    t.operation(ENGINE_NAMED(change_health));
}

namespace {

// The player at the origin looking down -Z at an enemy 10 m away, eye level with its head.
class WeaponTest : public KitTest {
protected:
    // Looked up anew at each call, so it follows whichever weapon is in hand.
    Weapon& weapon() { return *player.get<WeaponSlots>()->current_weapon(); }
    float enemy_hit_points() const { return enemy.get<EnemyHealth>()->hit_points; }

    // Tilts the view down onto the enemy's chest.
    void aim_at_body() {
        // A point 0.8 m below eye level at 10 m lies about 4.6 degrees down, and a negative pitch
        // looks down. The frame lets the turn take effect before a shot is fired.
        player.get<Walker>()->turn(0.0f, -glm::degrees(std::atan2(0.8f, 10.0f)));
        world.run_frame();
    }

    // Pulls the trigger once a frame, leaving it to the weapon to refuse shots that come too soon.
    // The frame count is rounded as in run_seconds().
    void fire_every_frame(float seconds) {
        const int frames = static_cast<int>(seconds / engine::Clock::headless_step + 0.5f);
        for (int i = 0; i < frames; ++i) {
            weapon().fire();
            world.run_frame();
        }
    }

    // The player is made and started before the enemy is added, so the enemy has not yet seen a
    // frame when a test begins.
    engine::SceneObject& player = add_player();
    engine::SceneObject& enemy = add_enemy({0, 0, -10});
};

TEST_F(WeaponTest, ShopWeaponStartsReadyFromTheDataFile) {
    EXPECT_EQ(weapon().weapon_number, 1);
    EXPECT_TRUE(weapon().haveWeapon);
    // A new weapon comes with a full clip and needs no reload before its first shot.
    EXPECT_EQ(weapon().rounds_in_clip, weapon().clip_size);
    EXPECT_EQ(weapon().object().tag(), "gun");
    EXPECT_EQ(world.find_with_tag("gun"), &weapon().object());
}

TEST_F(WeaponTest, FireRateLimitsShotsPerSecond) {
    weapon().fire_rate = 10.0f;
    // A clip this large cannot run out, so the rate of fire is the one limit being measured. Ten
    // shots a second may come out as nine, because shots fall on whole frames.
    weapon().clip_size = weapon().rounds_in_clip = 500;
    fire_every_frame(1.0f);
    EXPECT_GE(weapon().shots_fired, 9);
    EXPECT_LE(weapon().shots_fired, 10);
}

TEST_F(WeaponTest, EmptyClipReloadsBeforeFiringAgain) {
    weapon().fire_rate = 60.0f;
    // Three rounds are gone long before the half second is over, and the empty clip starts its own
    // reload.
    weapon().clip_size = weapon().rounds_in_clip = 3;
    weapon().reload_time = 1.0f;
    fire_every_frame(0.5f);
    EXPECT_EQ(weapon().shots_fired, 3);
    EXPECT_TRUE(weapon().is_reloading());
    // The rounds arrive together at the end of the reload, not one by one. Another 0.6 seconds
    // bring the time since the first shot to about 1.1, past the reload time of 1.
    EXPECT_EQ(weapon().rounds_in_clip, 0);
    run_seconds(0.6f);
    EXPECT_FALSE(weapon().is_reloading());
    EXPECT_EQ(weapon().rounds_in_clip, 3);
    weapon().fire();
    EXPECT_EQ(weapon().shots_fired, 4);
}

TEST_F(WeaponTest, ReloadKeyRefillsAPartlyUsedClip) {
    weapon().fire();
    // Taken from the clip size, since one round has already been fired.
    const int full = weapon().clip_size;
    world.input().queue_key("r", true);
    // The extra tenth of a second covers the frame in which the key is noticed and any rounding of
    // the frame count.
    run_seconds(weapon().reload_time + 0.1f);
    EXPECT_EQ(weapon().rounds_in_clip, full);
}

TEST_F(WeaponTest, PausedGameDoesNotShoot) {
    // With time at a stop, the trigger is still pulled each frame, yet no shot may be counted and
    // no damage done.
    world.clock().set_time_scale(0.0f);
    fire_every_frame(0.5f);
    EXPECT_EQ(weapon().shots_fired, 0);
    EXPECT_FLOAT_EQ(enemy_hit_points(), 100.0f);
}

TEST_F(WeaponTest, HeadShotDealsMoreThanABodyShot) {
    // Low enough for the enemy to survive both hits: 25 for the head and 10 for the body leave 65
    // of 100.
    weapon().damage = 10.0f;
    weapon().fire();
    const float head_damage = 100.0f - enemy_hit_points();

    // Gives the weapon time to be ready again, or the second shot could be refused by the rate of
    // fire.
    run_seconds(0.5f);
    aim_at_body();
    weapon().fire();
    const float body_damage = 100.0f - enemy_hit_points() - head_damage;
    EXPECT_FLOAT_EQ(body_damage, 10.0f);
    EXPECT_GT(head_damage, body_damage);
}

TEST_F(WeaponTest, EachHitTellsTheEnemysHealthBarWhatIsLeft) {
    auto& bar = enemy.add<HealthBarRecorder>();
    auto* health = enemy.get<EnemyHealth>();
    health->take_hit(30.0f, false);
    health->take_hit(20.0f, true);
    health->take_hit(30.0f, false);
    // 100 less 30 leaves 70. The head hit counts two and a half times, so 20 becomes 50 and leaves
    // 20. The last 30 would go below zero and is reported as 0.
    EXPECT_EQ(bar.told, (std::vector<int>{70, 20, 0}));
}

struct HeadShotCase {
    const char* hits;  // h: a hit to the head, b: a hit to the body
    int reported;
};

class HeadShotTest : public KitFixture, public ::testing::TestWithParam<HeadShotCase> {};

// 25 damage a hit: a body hit takes 25 of the enemy's 100 hit points and a head hit 62.5, so the
// last hit of each sequence is the killing one.
TEST_P(HeadShotTest, CountsOncePerKillWhoseKillingHitWasToTheHead) {
    engine::SceneObject& hud = scene.create_object("hud");
    // Must match hud_tag in game_names(), by which the enemy's health finds the HUD.
    hud.set_tag("ingamegui");
    auto& head_shots = hud.add<HeadShotCounter>();
    auto* enemy = add_enemy({0, 0, -10}).get<EnemyHealth>();
    for (const char* hit = GetParam().hits; *hit; ++hit) enemy->take_hit(25.0f, *hit == 'h');
    EXPECT_TRUE(enemy->is_dead);
    // A further head hit on the dead enemy must not add to the count.
    enemy->take_hit(25.0f, true);
    EXPECT_EQ(head_shots.count, GetParam().reported);
}

// "hbb" adds up to 62.5 + 25 + 25 = 112.5 and ends with a body hit, so its earlier head hit is not
// reported. "bbh" makes 50 + 62.5 and does count.
INSTANTIATE_TEST_SUITE_P(Hits, HeadShotTest,
                         ::testing::Values(HeadShotCase{"hh", 1}, HeadShotCase{"hbb", 0},
                                           HeadShotCase{"bbbb", 0}, HeadShotCase{"bbh", 1}));

struct ObstacleCase {
    std::string name;
    int layer;
    bool enemy_hurt;
};

class WeaponObstacleTest : public KitFixture, public ::testing::TestWithParam<ObstacleCase> {};

// Something in front of the barrel on the player's own layer (the gun's model, the player's
// capsule) never stops the shot; the same thing on another layer does.
TEST_P(WeaponObstacleTest, OnlyThePlayersOwnLayerIsSkipped) {
    engine::SceneObject& player = add_player();
    engine::SceneObject& enemy = add_enemy({0, 0, -10});
    // A cube of 1 m around eye height, reaching from 1.5 to 2.5 m ahead and so right across the
    // line to the enemy's head.
    add_box("barrel", {0, 1.6f, -2}, {1, 1, 1}).set_layer(GetParam().layer);
    player.get<WeaponSlots>()->current_weapon()->fire();
    EXPECT_EQ(enemy.get<EnemyHealth>()->hit_points < 100.0f, GetParam().enemy_hurt);
}

// The box stays in the same place in both cases; the layer alone decides whether the enemy is hit.
INSTANTIATE_TEST_SUITE_P(Layers, WeaponObstacleTest,
                         ::testing::Values(ObstacleCase{"PlayersOwn", player_layer, true},
                                           ObstacleCase{"Map", 0, false}),
                         [](const auto& entry) { return entry.param.name; });

TEST_F(WeaponTest, ZoomActionLooksThroughTheSightsUntilLetGo) {
    engine::Camera& camera = *player.find_child("camera")->get<engine::Camera>();
    // Gives a view between the two ends of the range, kept to compare with the one that returns
    // after zooming.
    weapon().fov_radial_slider_value(50.0f);
    const float slider_view = camera.field_of_view;
    world.input().queue_key("mouse1", true);
    world.run_frame();
    EXPECT_TRUE(weapon().is_zoomed());
    EXPECT_FLOAT_EQ(camera.field_of_view, weapon().zoom_min_fov);
    // The slider still moves while zoomed, but the sights keep the closest view.
    weapon().fov_radial_slider_value(0.0f);
    EXPECT_FLOAT_EQ(camera.field_of_view, weapon().zoom_min_fov);
    world.input().queue_key("mouse1", false);
    world.run_frame();
    EXPECT_FALSE(weapon().is_zoomed());
    // Letting go returns to the slider's latest value, the 0 set during the zoom, and not to the
    // view from before it.
    EXPECT_FLOAT_EQ(camera.field_of_view, weapon().zoom_max_fov);
    EXPECT_NE(slider_view, weapon().zoom_max_fov);
}

TEST_F(WeaponTest, SwitchingAwayLeavesTheViewUnzoomed) {
    engine::Camera& camera = *player.find_child("camera")->get<engine::Camera>();
    world.input().queue_key("mouse1", true);
    world.run_frame();
    // Put away while the zoom key is still down, so the weapon itself has to give the camera its
    // normal view back.
    weapon().object().set_active(false);
    EXPECT_FLOAT_EQ(camera.field_of_view, weapon().fov);
}

struct ZoomCase {
    std::string name;
    float slider;
    float fov;
};

class ZoomTest : public KitFixture, public ::testing::TestWithParam<ZoomCase> {};

TEST_P(ZoomTest, SliderValueMapsIntoTheZoomRange) {
    engine::SceneObject& player = add_player();
    Weapon& weapon = *player.get<WeaponSlots>()->current_weapon();
    weapon.zoom_min_fov = 20.0f;
    weapon.zoom_max_fov = 60.0f;
    // Starts from a known view that differs from both ends: 60 less 30 percent of the 40 degree
    // range is 48. The NaN case expects this value to stay.
    weapon.fov_radial_slider_value(30.0f);
    // Goes by tag and message name, so the test covers that route to the weapon as well as the
    // sum.
    world.find_with_tag("gun")->send_message("fov_radial_slider_value", GetParam().slider,
                                             engine::Delivery::receiver_required);
    EXPECT_FLOAT_EQ(weapon.fov, GetParam().fov);
    EXPECT_FLOAT_EQ(player.find_child("camera")->get<engine::Camera>()->field_of_view,
                    GetParam().fov);
}

// The slider runs from 0 to 100, from widest view to closest: 50 gives 60 - 0.5 * 40 = 40. Values
// outside are held at the nearer end, so -20 acts as 0 and 150 as 100.
INSTANTIATE_TEST_SUITE_P(
    Values, ZoomTest,
    ::testing::Values(ZoomCase{"None", 0.0f, 60.0f}, ZoomCase{"Half", 50.0f, 40.0f},
                      ZoomCase{"Full", 100.0f, 20.0f}, ZoomCase{"AboveAnchor", -20.0f, 60.0f},
                      ZoomCase{"PastFull", 150.0f, 20.0f},
                      ZoomCase{"NotANumber", std::numeric_limits<float>::quiet_NaN(), 48.0f}),
    [](const auto& entry) { return entry.param.name; });

struct UpgradeCase {
    std::string name;
    // Levels count from 1, and each statistic has a level of its own.
    int damage_level, clip_level, zoom_level;
    float damage;
    int clip_size;
    float zoom_min_fov;
};

class UpgradeTest : public KitFixture, public ::testing::TestWithParam<UpgradeCase> {};

// Weapon 1 of the data file.
TEST_P(UpgradeTest, LevelsTurnIntoTheDataFilesNumbers) {
    Weapon& weapon = *add_player().get<WeaponSlots>()->current_weapon();
    const UpgradeCase& c = GetParam();
    weapon.apply_upgrades(c.damage_level, c.clip_level, c.zoom_level);
    EXPECT_FLOAT_EQ(weapon.damage, c.damage);
    EXPECT_EQ(weapon.clip_size, c.clip_size);
    // A change of clip size also fills the clip, so the rounds must match the new size at once.
    EXPECT_EQ(weapon.rounds_in_clip, c.clip_size);
    EXPECT_FLOAT_EQ(weapon.zoom_min_fov, c.zoom_min_fov);
    EXPECT_FLOAT_EQ(weapon.zoom_max_fov, 60.0f);
}

// The mixed case uses three different levels, so a mix-up between the statistics would show. Level
// 0 reads as the first, and a level past the end of its table takes the last entry, however large
// the number is.
INSTANTIATE_TEST_SUITE_P(
    Levels, UpgradeTest,
    ::testing::Values(UpgradeCase{"First", 1, 1, 1, 25, 30, 40},
                      UpgradeCase{"Mixed", 2, 3, 4, 28, 38, 28},
                      UpgradeCase{"UnsetLevelsCountAsFirst", 0, 0, 0, 25, 30, 40},
                      UpgradeCase{"BeyondTheTableTakesTheLast", 99, 7, 1000, 44, 50, 20}),
    [](const auto& entry) { return entry.param.name; });

}  // namespace
}  // namespace kit::test
