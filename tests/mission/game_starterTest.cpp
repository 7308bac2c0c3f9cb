/*
 * Checks how a mission is set up and started, using a small scene built in code. Opening the scene
 * and running a frame places the player and the first enemies and leaves the game paused behind
 * the start panel; start_the_game then releases it. Which tutorial runs depends on the flags
 * TutFirstLevel and TutSecondLevel in the preferences, so tests store those before loading.
 * Results are read back from object visibility, the clock, the preferences and the recorded ad
 * requests.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "ads/AdPlacements.h"
#include "engine/core/Reflection.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/scenes/BuildList.h"
#include "kit/EnemyAI.h"
#include "kit/Weapon.h"
#include "mission/EnemyWaveSystem.h"
#include "mission/GameManager.h"
#include "mission/InGameGUI.h"
#include "mission/game_starter.h"
#include "tests/mission/MissionTestSupport.h"

namespace {

// The ad manager's side of the ads object, recording what it was asked.
class AdRecorder : public engine::Component, public AdPlacements {
public:
    ENGINE_DESCRIBED(AdRecorder)

    std::vector<std::string> requests;

    void ShowBanner(BANNERTYPE type) override {
        requests.push_back("banner " + std::to_string(static_cast<int>(type)));
    }
    void HideBanner() override { requests.push_back("hide banner"); }
    void ShowInterstitial(INTERSTITIALTYPE type, bool date_checked) override {
        // The flag is part of the recorded text, so comparing one string checks both the type and
        // the way it was asked for.
        requests.push_back("interstitial " + std::to_string(static_cast<int>(type)) +
                           (date_checked ? " checked" : " unchecked"));
    }
};

ENGINE_DESCRIBE(AdRecorder) {}

// Must match the text AdRecorder builds, word for word. Both sides convert the enumerator, so
// renumbering the enum does not break the comparison.
const std::string level_start_interstitial =
    "interstitial " + std::to_string(static_cast<int>(INTERSTITIALTYPE::LevelStartInterstitial)) +
    " unchecked";

// visible_controls reports in this order, so the expected lists in the tests have to follow it.
const char* const control_names[] = {"FireButton",  "JoyStick",   "WeaponSwitchButton",
                                     "PauseButton", "ZoomButton", "JumpButton",
                                     "CrouchButton"};

// A mission scene reduced to what level set-up touches, loaded the way the game loads it.
class LevelSetup : public ::testing::Test {
protected:
    // Statics outlast a fixture: one test below leaves GameManager::level_no at 2. The reset
    // belongs here, ahead of any scene being built.
    LevelSetup() { engine::reset_run_statics(); }

    void load_mission(bool with_ads = true, int weapon_slots = 4) {
        // The builder is registered once per world. A second call in the same test opens the scene
        // again with the arguments of the first call and ignores its own.
        if (!world.build_list().find("1")) {
            // The arguments are captured by value because the builder runs after this call's
            // registration step and again on later loads, when these parameters are gone.
            world.build_list().add(
                "1", [=, this](engine::Scene& scene) { build(scene, with_ads, weapon_slots); });
        }
        world.open_scene_now("1");
        world.run_frame();
    }

    // Runs on every load and points starter, waves and ads at the new objects, so a test must not
    // keep using pointers it took before a reload. Order matters: the HUD comes first because the
    // starter refers to it, and the wave system last because it and the starter refer to each
    // other.
    void build(engine::Scene& scene, bool with_ads, int weapon_slots) {
        auto& hud_object = scene.create_object("ingamegui");
        hud_object.set_tag("ingamegui");
        hud_object.add<GameManager>();
        auto& hud = hud_object.add<InGameGUI>();
        hud.GamePlayCanvas = &scene.create_object("GamePlayCanvas");
        // Without this branch ads stays null, so such a test must not read the requests.
        if (with_ads) {
            auto& ads_object = scene.create_object("ads");
            ads_object.set_tag("ads_obj");
            ads = &ads_object.add<AdRecorder>();
        }
        auto& setup = scene.create_object("level_setup");
        starter = &setup.add<game_starter>();
        starter->ingameguiScript = &hud;
        starter->SpawningPoints = points_along_x(scene, {10.0f, 20.0f, 30.0f});
        starter->Player = &scene.create_object("player");
        // Player and start_panel begin hidden and FpsPlayer visible, the opposite of what set-up
        // should leave, so the checks cannot pass by doing nothing.
        starter->Player->set_active(false);
        starter->FirstLevelPos = &scene.create_object("FirstLevelPos");
        starter->FirstLevelPos->transform().set_position({0.0f, 0.0f, 8.0f});
        starter->start_panel = &scene.create_object("start_panel");
        starter->start_panel->set_active(false);
        starter->FpsPlayer = &scene.create_object("FpsPlayer");
        add_controls(scene);
        add_weapons(scene, weapon_slots);
        add_wave_system(scene);
    }

    void add_controls(engine::Scene& scene) {
        auto make = [&](const char* name) { return engine::Ref(&scene.create_object(name)); };
        starter->FireButton = make("FireButton");
        starter->JoyStick = make("JoyStick");
        starter->WeaponSwitchButton = make("WeaponSwitchButton");
        starter->PauseButton = make("PauseButton");
        starter->ZoomButton = make("ZoomButton");
        starter->JumpButton = make("JumpButton");
        starter->CrouchButton = make("CrouchButton");
        starter->TutorialMian = make("TutorialMian");
        starter->TutFirstLevel = make("TutFirstLevel");
        starter->TutSecondLevel = make("TutSecondLevel");
        starter->JoyStickPanel = make("JoyStickPanel");
        starter->FirePanel = make("FirePanel");
    }

    // The position in WeaponsAvailable is the slot number that the gift keys refer to.
    void add_weapons(engine::Scene& scene, int slots) {
        auto& holder = scene.create_object("weapons");
        holder.set_active(false);
        for (int slot = 0; slot < slots; ++slot) {
            starter->WeaponsAvailable.push_back(
                &holder.add_child("weapon_" + std::to_string(slot)).add<kit::Weapon>());
        }
    }

    void add_wave_system(engine::Scene& scene) {
        auto& wave_object = scene.create_object("wavesystem");
        wave_object.set_tag("wavesystem");
        waves = &wave_object.add<EnemyWaveSystem>();
        waves->EnemyToSpawn = std::make_shared<engine::Template>(fake_enemy_template());
        waves->StarterScript = starter;
        waves->FirstLevelPos = &scene.create_object("tutorial_enemy_point");
        waves->FirstLevelPos->transform().set_position({0.0f, 0.0f, -14.0f});
        // Two waves of two soldiers each. Seeing two enemies after loading therefore means one
        // wave has spawned, not the whole level.
        LEVELS two_waves{{{2}, {2}}};
        // Element 0 is a placeholder; levels 1 and 2 are alike, so only the level number differs
        // between them.
        waves->MyLevels = {LEVELS{}, two_waves, two_waves};
        waves->MinDistEnemiesFromPlayer = {0.0f, 5.0f, 5.0f};
        waves->MaxDistEnemiesFromPlayer = {0.0f, 0.0f, 0.0f};
        starter->WaveSystem = waves;
    }

    // Reads the object's own flag, not that of its parents. The name must exist in the scene,
    // since the result is used without a check.
    bool shown(const char* name) const { return world.find_object(name)->active_self(); }

    std::vector<std::string> visible_controls() const {
        std::vector<std::string> visible;
        for (const char* name : control_names) {
            if (shown(name)) visible.push_back(name);
        }
        return visible;
    }

    // Finds enemies by the tag on their root object, so the result is current at each call and has
    // to be fetched again after more have spawned.
    std::vector<engine::SceneObject*> enemies() const { return world.find_all_with_tag("Flesh"); }

    engine::World world;
    game_starter* starter = nullptr;
    EnemyWaveSystem* waves = nullptr;
    AdRecorder* ads = nullptr;
};

TEST_F(LevelSetup, FirstMissionEverRunsTheMovingTutorialAndStoresItsFlagAtTheStartPress) {
    load_mission();
    EXPECT_EQ(starter->Player->transform().position(), glm::vec3(0.0f, 0.0f, 8.0f));
    EXPECT_TRUE(starter->Player->active_self());
    // One enemy although the wave table says two: the first tutorial places a single one at the
    // wave system's own FirstLevelPos, 14 units behind the origin.
    ASSERT_EQ(enemies().size(), 1u);
    EXPECT_EQ(enemies().front()->transform().position(), glm::vec3(0.0f, 0.0f, -14.0f));
    EXPECT_EQ(world.clock().time_scale(), 0.0f);
    EXPECT_TRUE(shown("start_panel"));
    EXPECT_FALSE(shown("GamePlayCanvas"));
    EXPECT_FALSE(shown("FpsPlayer"));
    EXPECT_FALSE(world.prefs().has("TutFirstLevel")) << "quitting now replays the tutorial";

    starter->start_the_game();
    EXPECT_TRUE(world.prefs().has("TutFirstLevel"));
    EXPECT_EQ(world.clock().time_scale(), 1.0f);
    EXPECT_TRUE(shown("GamePlayCanvas"));
    EXPECT_TRUE(shown("FpsPlayer"));
    EXPECT_FALSE(shown("start_panel"));
    EXPECT_EQ(visible_controls(), std::vector<std::string>{"JoyStick"});
    EXPECT_TRUE(shown("TutFirstLevel"));
    EXPECT_TRUE(enemies().front()->get<kit::EnemyAI>()->IsAllowToAttack);

    world.run_frame();
    EXPECT_FALSE(shown("FirePanel")) << "firing waits until the enemy has spotted the player";
    // Set by hand in place of a real sighting. The following frame is needed because the starter
    // notices the flag while updating.
    enemies().front()->get<kit::EnemyAI>()->isenemyfound = true;
    world.run_frame();
    EXPECT_TRUE(shown("FirePanel"));
    EXPECT_FALSE(shown("JoyStickPanel"));
    EXPECT_EQ(visible_controls(), (std::vector<std::string>{"FireButton", "JoyStick"}));
}

TEST_F(LevelSetup, SecondMissionShowsOnlyTheWeaponSwitchUntilItIsUsed) {
    world.prefs().set_int("TutFirstLevel", 1);
    load_mission();
    // The point is looked up through the index the starter recorded, so the test holds whichever
    // of the three was picked.
    const auto& start_point = starter->SpawningPoints[starter->PlayerSpawnedPoint];
    EXPECT_EQ(starter->Player->transform().position(), start_point->transform().position());
    EXPECT_EQ(enemies().size(), 2u);
    EXPECT_FALSE(enemies().front()->get<kit::EnemyAI>()->IsAllowToAttack);

    starter->start_the_game();
    EXPECT_EQ(visible_controls(), std::vector<std::string>{"WeaponSwitchButton"});
    EXPECT_TRUE(shown("TutSecondLevel"));

    starter->WeaponSitched();
    // Six of the seven controls come back; CrouchButton stays hidden. The extra parentheses keep
    // the commas of the list from splitting the macro's arguments.
    EXPECT_EQ(visible_controls(),
              (std::vector<std::string>{"FireButton", "JoyStick", "WeaponSwitchButton",
                                        "PauseButton", "ZoomButton", "JumpButton"}));
    EXPECT_FALSE(shown("TutorialMian"));
    EXPECT_TRUE(world.prefs().has("TutSecondLevel"));

    // Hidden by hand so that a second call which showed the controls again would be noticed.
    world.find_object("FireButton")->set_active(false);
    starter->WeaponSitched();
    EXPECT_FALSE(shown("FireButton")) << "a later switch changes nothing";
}

TEST_F(LevelSetup, LaterMissionsLeaveTheControlsAsTheSceneSetThem) {
    world.prefs().set_int("TutFirstLevel", 1);
    world.prefs().set_int("TutSecondLevel", 1);
    load_mission();
    starter->start_the_game();
    // The scene creates all seven controls visible, so a full count means that neither tutorial
    // hid any.
    EXPECT_EQ(visible_controls().size(), std::size(control_names));
    EXPECT_TRUE(enemies().front()->get<kit::EnemyAI>()->IsAllowToAttack);
}

TEST_F(LevelSetup, PressingStartTwiceDoesNothingTheSecondTime) {
    world.prefs().set_int("TutFirstLevel", 1);
    world.prefs().set_int("TutSecondLevel", 1);
    load_mission();
    starter->start_the_game();
    // Raises TotalEnemiesSpawned to 1, and the next line shows the panel again. A second start
    // that did its work would hide the panel or reset the count, so either trace gives it away.
    waves->EnemyDiedNew();
    world.find_object("start_panel")->set_active(true);
    starter->start_the_game();
    EXPECT_TRUE(shown("start_panel"));
    EXPECT_EQ(waves->TotalEnemiesSpawned, 1) << "the kill count is not restarted";
}

// A preference key and the haveWeapon flags expected afterwards, one for each of the four slots.
struct GiftCase {
    const char* key;
    std::vector<bool> have_weapon;
};

class GiftSlots : public LevelSetup, public ::testing::WithParamInterface<GiftCase> {};

TEST_P(GiftSlots, AnEarnedGiftMakesOnlyItsOwnSlotAvailable) {
    world.prefs().set_int("TutFirstLevel", 1);
    world.prefs().set_int(GetParam().key, 1);
    load_mission();
    std::vector<bool> have;
    for (const auto& weapon : starter->WeaponsAvailable) have.push_back(weapon->haveWeapon);
    EXPECT_EQ(have, GetParam().have_weapon);
}

// The key is the slot number followed by "weapon", so 3weapon unlocks index 3. The other three
// must unlock nothing: slot 0 is not a gift slot, 4 is one past the last weapon, and weapon3 has
// the parts in the wrong order.
INSTANTIATE_TEST_SUITE_P(Keys, GiftSlots,
                         ::testing::Values(GiftCase{"1weapon", {false, true, false, false}},
                                           GiftCase{"3weapon", {false, false, false, true}},
                                           GiftCase{"0weapon", {false, false, false, false}},
                                           GiftCase{"4weapon", {false, false, false, false}},
                                           GiftCase{"weapon3", {false, false, false, false}}),
                         [](const auto& test) { return std::string(test.param.key); });

TEST_F(LevelSetup, OnlyLevelsAboveOneAskForTheLevelStartInterstitial) {
    // Both levels run in one world, so the second pass also covers a reload. The level number is
    // set before loading because set-up reads it then.
    for (int level : {1, 2}) {
        GameManager::level_no = level;
        load_mission();
        // Taken after load_mission, which replaces the recorder; the count therefore covers this
        // load alone.
        const auto& asked = ads->requests;
        const auto count = std::count(asked.begin(), asked.end(), level_start_interstitial);
        EXPECT_EQ(count, level > 1 ? 1 : 0) << "level " << level;
        const std::string load_banner =
            "banner " + std::to_string(static_cast<int>(BANNERTYPE::LevelLoadBanner));
        EXPECT_EQ(asked.front(), load_banner);
    }
}

TEST_F(LevelSetup, WithoutTheAdsObjectTheMissionStillStarts) {
    world.prefs().set_int("TutFirstLevel", 1);
    // The first tutorial is marked as seen so that a normal wave of two spawns, which shows that
    // set-up ran to its end without ads.
    load_mission(false);
    starter->start_the_game();
    EXPECT_EQ(world.clock().time_scale(), 1.0f);
    EXPECT_EQ(enemies().size(), 2u);
}

}  // namespace
