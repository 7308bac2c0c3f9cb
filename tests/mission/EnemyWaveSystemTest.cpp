/*
 * Drives the wave system directly, without running frames: a test fills the start points and the
 * level tables, asks for a spawn, then reports deaths one by one. The usual order is spawn,
 * release with MakeEneiesAllowAttack, then kills, because the release sets the count that the
 * kills work down. The kill that empties a wave spawns the next one inside the same call, and the
 * last wave's end reaches the recording HUD as a result. Outcomes are read from the public lists,
 * the world's log, that HUD and the static counters of GameManager.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Reflection.h"
#include "kit/EnemyAI.h"
#include "kit/VehicleAI.h"
#include "mission/EnemyWaveSystem.h"
#include "mission/GameManager.h"
#include "mission/game_starter.h"
#include "tests/mission/MissionTestSupport.h"

namespace {

// A wave system with its partners: start points kept on an inactive set-up object (so it
// places nothing itself), the outcome controller beside a recording HUD, and the player.
class WaveSystem : public ::testing::Test {
protected:
    // The counters in GameManager are static and outlive a test, so they are reset before anything
    // is built. Otherwise totals such as the ten kills expected below would include those of
    // earlier tests.
    WaveSystem() {
        engine::reset_run_statics();
        auto& setup = scene.create_object("level_setup");
        setup.set_active(false);
        starter = &setup.add<game_starter>();
        auto& hud_object = scene.create_object("ingamegui");
        hud_object.set_tag("ingamegui");
        manager = &hud_object.add<GameManager>();
        hud = &hud_object.add<HudRecorder>();
        player = &scene.create_object("player");
        auto& wave_object = scene.create_object("wavesystem");
        wave_object.set_tag("wavesystem");
        waves = &wave_object.add<EnemyWaveSystem>();
        waves->EnemyToSpawn = std::make_shared<engine::Template>(fake_enemy_template());
        waves->StarterScript = starter;
        waves->GameManagerScript = manager;
        waves->Player = player;
        manager->WaveSystem = waves;
    }

    // The tests play entry 1 of each table; entry 0 only fills the place before it. A max of 0
    // means no upper bound, so a call with 0 and 0 lets every point qualify.
    void set_level(std::initializer_list<int> wave_sizes, float min, float max) {
        waves->MyLevels = one_level(wave_sizes);
        waves->MinDistEnemiesFromPlayer = {0.0f, min};
        waves->MaxDistEnemiesFromPlayer = {0.0f, max};
    }

    // Sorted, so that comparisons do not depend on the order in which points were drawn. It also
    // makes front() the smallest x and back() the largest, which the cluster checks rely on.
    std::vector<float> spawned_xs() const {
        std::vector<float> xs;
        for (const auto& enemy : waves->EnemySpawned) xs.push_back(enemy->transform().position().x);
        std::sort(xs.begin(), xs.end());
        return xs;
    }

    // The enemy must carry a kit::EnemyAI, since the result of the lookup is used at once.
    static bool allowed_to_attack(const engine::Ref<engine::SceneObject>& enemy) {
        return enemy->get<kit::EnemyAI>()->IsAllowToAttack;
    }

    // An empty list gives true for either argument, so the number of enemies needs a check of its
    // own.
    bool all_allowed(bool allowed) const {
        return std::all_of(waves->EnemySpawned.begin(), waves->EnemySpawned.end(),
                           [&](const auto& e) { return allowed_to_attack(e) == allowed; });
    }

    // The world has to be declared before the scene, because members are initialised in this order
    // and the scene is created from the world.
    engine::World world;
    engine::Scene& scene = world.create_scene("1");
    game_starter* starter = nullptr;
    GameManager* manager = nullptr;
    HudRecorder* hud = nullptr;
    engine::SceneObject* player = nullptr;
    EnemyWaveSystem* waves = nullptr;
};

// The expected positions are listed in ascending order to match spawned_xs(). Each case asks for
// at least as many enemies as its window has points, or has a single point, so the outcome is
// fixed even though the points are drawn.
struct WindowCase {
    const char* name;
    float min;
    float max;
    int wave_size;
    std::vector<float> expected_xs;
};

class DistanceWindow : public WaveSystem, public ::testing::WithParamInterface<WindowCase> {};

// The player is never moved here and the points lie along x, so a point's x serves as its
// distance. WaveSpawned goes up by one even when the wave comes out smaller than asked.
TEST_P(DistanceWindow, PlacesEnemiesOnlyAtPointsInsideTheWindow) {
    const WindowCase& c = GetParam();
    starter->SpawningPoints = points_along_x(scene, {5.0f, 10.0f, 15.0f, 20.0f, 30.0f, 200.0f});
    set_level({c.wave_size}, c.min, c.max);
    waves->CheckDistanceAndSpawnEnemyNew(player);
    EXPECT_EQ(spawned_xs(), c.expected_xs);
    EXPECT_EQ(waves->WaveSpawned, 1);
}

// With 10 to 20 the points at exactly 10 and 20 are taken as well as 15. With 15 and no maximum,
// 15, 20, 30 and 200 remain. The names become part of the test names, so they must be unique and
// free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, DistanceWindow,
    ::testing::Values(
        WindowCase{"BoundsAreInside", 10.0f, 20.0f, 3, {10.0f, 15.0f, 20.0f}},
        WindowCase{"NoUpperBoundWhenMaxIsZero", 15.0f, 0.0f, 4, {15.0f, 20.0f, 30.0f, 200.0f}},
        WindowCase{"TooFewPointsGiveASmallerWave", 10.0f, 30.0f, 5, {10.0f, 15.0f, 20.0f, 30.0f}},
        WindowCase{"WaveOfZeroStillCreatesOne", 199.0f, 201.0f, 0, {200.0f}},
        WindowCase{"WaveOfOneOnTheOnlyPoint", 4.0f, 6.0f, 1, {5.0f}}),
    [](const auto& test) { return std::string(test.param.name); });

// Six independent picks from eight points would be distinct only about once in thirteen tries, so
// twenty attempts make a lucky pass practically impossible.
TEST_F(WaveSystem, AFullWaveTakesDistinctPoints) {
    starter->SpawningPoints = points_along_x(scene, {10, 11, 12, 13, 14, 15, 16, 17});
    set_level({6}, 0.0f, 0.0f);
    for (int attempt = 0; attempt < 20; ++attempt) {
        // The level has a single wave, so the counter is put back to ask for that first wave
        // again. The size check then also shows that the list is replaced on each call, not added
        // to.
        waves->WaveSpawned = 0;
        waves->CheckDistanceAndSpawnEnemyNew(player);
        const auto xs = spawned_xs();
        ASSERT_EQ(xs.size(), 6u);
        EXPECT_EQ(std::set<float>(xs.begin(), xs.end()).size(), 6u);
    }
}

// The single-wave variant keeps its lists between calls; once every point has been used, the
// draw ends instead of waiting for an unused point that no longer exists.
TEST_F(WaveSystem, TheSingleWaveVariantStopsDrawingWhenEveryPointIsUsed) {
    starter->SpawningPoints = points_along_x(scene, {10, 11, 12, 13, 14, 15, 16, 17});
    set_level({4}, 0.0f, 0.0f);
    waves->EnemiesInThisLevel = {0, 4};
    // Six calls asking for four each make 24 requests against eight points, so the points run out
    // well before the last call.
    for (int call = 1; call <= 6; ++call) waves->CheckDistanceAndSpawnEnemy(player);
    std::set<const engine::SceneObject*> used;
    for (const auto& point : waves->FilteredPoints) used.insert(point.get());
    EXPECT_EQ(used.size(), 8u);
    // Eight distinct entries plus at most one repeat for each of the six calls gives 14.
    EXPECT_LE(waves->FilteredPoints.size(), 8u + 6u);
}

// The list has three entries but two distinct points, so a wave of three gets two enemies instead
// of two standing on the same spot.
TEST_F(WaveSystem, APointListedTwiceCountsOnce) {
    starter->SpawningPoints = points_along_x(scene, {10, 11});
    starter->SpawningPoints.push_back(starter->SpawningPoints.front());
    set_level({3}, 0.0f, 0.0f);
    waves->CheckDistanceAndSpawnEnemyNew(player);
    EXPECT_EQ(spawned_xs(), (std::vector<float>{10.0f, 11.0f}));
}

// From the origin the near cluster is 10 to 14 away and the far one over 1000. From x = 1000 the
// far cluster is 10 to 14 away and the near one at least 986, so the 5 to 20 window always holds
// exactly five points.
TEST_F(WaveSystem, ThreeWavesOfThreeFiveAndTwoNeedTenKillsAroundThePlayersPosition) {
    // Two clusters far apart: every window holds only the cluster the player stands beside.
    starter->SpawningPoints =
        points_along_x(scene, {10, 11, 12, 13, 14, 1010, 1011, 1012, 1013, 1014});
    set_level({3, 5, 2}, 5.0f, 20.0f);
    waves->CheckDistanceAndSpawnEnemyNew(player);
    EXPECT_TRUE(all_allowed(false)) << "the first wave waits for the start button";
    waves->MakeEneiesAllowAttack();
    EXPECT_EQ(waves->TotalEnemiesSpawned, 3);

    // The move must come before the third kill, because that kill spawns the second wave and
    // measures from where the player stands at that moment.
    player->transform().set_position({1000.0f, 0.0f, 0.0f});
    for (int kill = 0; kill < 3; ++kill) waves->EnemyDiedNew();
    EXPECT_TRUE(world.log().contains("Call next wave1"));
    ASSERT_EQ(waves->EnemySpawned.size(), 5u);
    EXPECT_GT(spawned_xs().front(), 1000.0f);
    EXPECT_TRUE(all_allowed(true)) << "later waves attack at once";

    player->transform().set_position({0.0f, 0.0f, 0.0f});
    for (int kill = 0; kill < 5; ++kill) waves->EnemyDiedNew();
    EXPECT_TRUE(world.log().contains("Call next wave2"));
    ASSERT_EQ(waves->EnemySpawned.size(), 2u);
    EXPECT_LT(spawned_xs().back(), 20.0f);
    EXPECT_TRUE(hud->results.empty());

    waves->EnemyDiedNew();
    EXPECT_TRUE(hud->results.empty());
    waves->EnemyDiedNew();
    // Comparing the whole list also proves that the result is reported once, at the tenth kill and
    // not before.
    EXPECT_EQ(hud->results, std::vector<bool>{true});
    EXPECT_EQ(GameManager::soldier_killed, 10);
    EXPECT_EQ(hud->kill_updates, 10);
}

// Five soldiers are asked for but three points exist. The wave counts the three it placed, so the
// third kill brings on the second wave of one instead of waiting for two that never appeared.
TEST_F(WaveSystem, AWaveShortOfPointsIsCompletedByKillingThoseItHas) {
    starter->SpawningPoints = points_along_x(scene, {10, 11, 12});
    set_level({5, 1}, 5.0f, 20.0f);
    waves->CheckDistanceAndSpawnEnemyNew(player);
    waves->MakeEneiesAllowAttack();
    for (int kill = 0; kill < 3; ++kill) waves->EnemyDiedNew();
    EXPECT_EQ(waves->WaveSpawned, 2);
    EXPECT_EQ(waves->EnemySpawned.size(), 1u);
}

// Nearest is measured to the window, not to the player. For 10 to 30, the point at 9 misses by 1
// and 35 by 5, while 3 misses by 7 and 50 by 20, so 9 and 35 are chosen.
TEST_F(WaveSystem, AnEmptyWindowFallsBackToTheNearestPointsAndNamesTheLevel) {
    GameManager::level_no = 1;
    starter->SpawningPoints = points_along_x(scene, {50, 3, 35, 9, 100});
    set_level({2}, 10.0f, 30.0f);
    waves->CheckDistanceAndSpawnEnemyNew(player);
    EXPECT_EQ(spawned_xs(), (std::vector<float>{9.0f, 35.0f}));
    EXPECT_TRUE(log_has_error_containing(world, "level 1"));
}

TEST_F(WaveSystem, NoSpawnPointsAtAllSpawnNothingAndSayWhy) {
    set_level({2}, 10.0f, 30.0f);
    waves->CheckDistanceAndSpawnEnemyNew(player);
    EXPECT_TRUE(waves->EnemySpawned.empty());
    EXPECT_TRUE(log_has_error_containing(world, "no spawn points"));
}

// TotalEnemiesSpawned works as the number still to kill: four released less one is three. If
// resuming counted the wave afresh, the three kills that follow would leave one over and no
// result.
TEST_F(WaveSystem, PauseAndResumeKeepTheKillCount) {
    starter->SpawningPoints = points_along_x(scene, {10, 11, 12, 13});
    set_level({4}, 0.0f, 0.0f);
    waves->CheckDistanceAndSpawnEnemyNew(player);
    waves->MakeEneiesAllowAttack();
    waves->EnemyDiedNew();
    waves->StopAllEnemies();
    EXPECT_TRUE(all_allowed(false));
    waves->StartAllEnemies();
    EXPECT_TRUE(all_allowed(true));
    EXPECT_EQ(waves->TotalEnemiesSpawned, 3);
    for (int kill = 0; kill < 3; ++kill) waves->EnemyDiedNew();
    EXPECT_EQ(hud->results, std::vector<bool>{true});
}

TEST_F(WaveSystem, DestroyedEnemiesAreSkippedAndStillCountedOnRelease) {
    starter->SpawningPoints = points_along_x(scene, {10, 11});
    set_level({2}, 0.0f, 0.0f);
    waves->CheckDistanceAndSpawnEnemyNew(player);
    // The list now has a destroyed enemy in front of a living one, so both calls below must get
    // past the first to reach the second.
    waves->EnemySpawned.front()->destroy();
    waves->MakeEneiesAllowAttack();
    waves->MakeAllEnemies(false);
    EXPECT_EQ(waves->TotalEnemiesSpawned, 2);
    EXPECT_FALSE(waves->EnemySpawned.back()->active_self());
}

TEST_F(WaveSystem, TheTutorialEnemyTakesThePlaceOfTheFirstWave) {
    auto& tutorial_point = scene.create_object("FirstLevelPos");
    tutorial_point.transform().set_position({0.0f, 0.0f, -14.0f});
    // A half turn differs from the default rotation, so the comparison below fails unless the
    // rotation is really copied.
    tutorial_point.transform().set_rotation(glm::angleAxis(glm::pi<float>(), glm::vec3(0, 1, 0)));
    waves->FirstLevelPos = &tutorial_point;
    // The table asks for three, yet the lone tutorial enemy counts as wave one. The single kill at
    // the end could not win the level if the table's number were used.
    set_level({3}, 0.0f, 0.0f);
    waves->SpawnEnemyForFirstLevel();
    ASSERT_EQ(waves->EnemySpawned.size(), 1u);
    engine::SceneObject* enemy = waves->GiveEnemy();
    EXPECT_EQ(enemy->transform().position(), glm::vec3(0.0f, 0.0f, -14.0f));
    EXPECT_EQ(enemy->transform().rotation(), tutorial_point.transform().rotation());
    EXPECT_EQ(waves->WaveSpawned, 1);

    waves->MakeEneiesAllowAttack();
    waves->EnemyDiedNew();
    EXPECT_EQ(hud->results, std::vector<bool>{true}) << "a one-wave level is won by that kill";
}

TEST_F(WaveSystem, ALevelPastTheTablesPlaysTheLastLevelThere) {
    starter->SpawningPoints = points_along_x(scene, {10, 11});
    set_level({2}, 0.0f, 0.0f);
    // The distance tables end at index 1, so level 7 falls back to that entry and the log names
    // the level that was asked for.
    GameManager::level_no = 7;
    waves->CheckDistanceAndSpawnEnemyNew(player);
    EXPECT_EQ(waves->EnemySpawned.size(), 2u);
    EXPECT_TRUE(log_has_error_containing(world, "level 7"));
}

TEST_F(WaveSystem, GiveEnemyWithoutAnyAnswersNothing) {
    EXPECT_EQ(waves->GiveEnemy(), nullptr);
}

}  // namespace

namespace {

// The name is what tells the two vehicles apart in the test; the kind is given separately when a
// destruction is reported.
engine::Template fake_vehicle_template(const char* name) {
    return {name, [](engine::SceneObject& root) {
                root.set_tag("Flesh");
                root.add<kit::VehicleAI>();
            }};
}

// True for an empty list too, so callers check the number of vehicles first.
bool vehicles_allowed(const EnemyWaveSystem& waves) {
    return std::all_of(
        waves.VehiclesSpawned.begin(), waves.VehiclesSpawned.end(),
        [](const auto& v) { return v->template get<kit::VehicleAI>()->IsAllowToAttack; });
}

}  // namespace

// A wave of two soldiers and a humvee, then one of a soldier and a helicopter: each wave lasts
// until its vehicles are destroyed as well as its soldiers, and every vehicle destroyed is
// counted as the kind it is, never as a soldier.
TEST_F(WaveSystem, AWaveWithVehiclesEndsOnlyWhenTheyAreDestroyedAndCountsThem) {
    starter->SpawningPoints = points_along_x(scene, {10, 11, 12, 13, 14});
    waves->HumveeToSpawn = std::make_shared<engine::Template>(fake_vehicle_template("humvee"));
    waves->HeliToSpawn = std::make_shared<engine::Template>(fake_vehicle_template("heli"));
    LEVELS level;
    // Each entry reads soldiers, humvees, helicopters.
    level.NumOfWaves = {{2, 1, 0}, {1, 0, 1}};
    waves->MyLevels = {LEVELS{}, level};
    waves->MinDistEnemiesFromPlayer = {0.0f, 5.0f};
    waves->MaxDistEnemiesFromPlayer = {0.0f, 20.0f};

    waves->CheckDistanceAndSpawnEnemyNew(player);
    ASSERT_EQ(waves->VehiclesSpawned.size(), 1u);
    EXPECT_EQ(waves->VehiclesSpawned.front()->name(), "humvee");
    // The lowest start point is at 10, so this shows the vehicle was placed on a point and not
    // left at the origin.
    EXPECT_GE(waves->VehiclesSpawned.front()->transform().position().x, 10.0f);
    EXPECT_FALSE(vehicles_allowed(*waves)) << "the first wave's vehicles wait for the start too";
    waves->MakeEneiesAllowAttack();
    EXPECT_TRUE(vehicles_allowed(*waves));
    EXPECT_EQ(waves->TotalEnemiesSpawned, 2) << "the soldiers' count is the soldiers'";

    waves->EnemyDiedNew();
    waves->EnemyDiedNew();
    EXPECT_EQ(waves->WaveSpawned, 1) << "the humvee still holds the wave";
    waves->StopAllEnemies();
    EXPECT_FALSE(vehicles_allowed(*waves));
    waves->StartAllEnemies();
    // The soldiers are already dead, so this call ends the wave and spawns the next one before it
    // returns.
    waves->VehicleDestroyed(kit::VehicleKind::humvee);
    EXPECT_EQ(waves->WaveSpawned, 2);
    ASSERT_EQ(waves->VehiclesSpawned.size(), 1u);
    EXPECT_EQ(waves->VehiclesSpawned.front()->name(), "heli");
    EXPECT_TRUE(vehicles_allowed(*waves)) << "later waves' vehicles attack at once";

    // Here the vehicle goes first and the soldier last, the reverse of the first wave, so either
    // may be the one that ends a wave.
    waves->VehicleDestroyed(kit::VehicleKind::heli);
    EXPECT_TRUE(hud->results.empty()) << "the wave's soldier is still alive";
    waves->EnemyDiedNew();
    EXPECT_EQ(hud->results, std::vector<bool>{true});
    EXPECT_EQ(GameManager::soldier_killed, 3);
    EXPECT_EQ(GameManager::humvee_destroyed, 1);
    EXPECT_EQ(GameManager::heli_destroyed, 1);
}
