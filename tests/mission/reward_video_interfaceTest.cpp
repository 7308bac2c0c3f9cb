/*
 * Checks what a reward offer does from the press of its button to the end of its video: paying
 * coins, unlocking a level or weapon, doubling an award or releasing a held enemy wave. The tests
 * set the offer's flags while its button sleeps, wake and press it, then play the ad manager's
 * part by calling VideoAdCompleted or video_ended_without_reward themselves, since the probe
 * records requests and never calls back. Results are read from the preference store, the panels
 * and the enemies' attack flags. The last test stands apart and times a gift crate's opening by
 * counting frames.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationController.h"
#include "engine/app/AppFacts.h"
#include "engine/core/Reflection.h"
#include "engine/prefs/PreferenceStore.h"
#include "kit/EnemyAI.h"
#include "mission/GiftPanelController.h"
#include "mission/reward_video_interface.h"
#include "tests/mission/HudFixture.h"
#include "tests/mission/MissionTestSupport.h"
#include "tests/support/SaveOnFile.h"

namespace {

using ::testing::ElementsAre;

// Stands in for the ad manager's rewarded videos: a video is ready or not, and the requests
// and the recorded target are kept.
class VideoProbe : public engine::Component, public RewardedVideos {
public:
    ENGINE_DESCRIBED(VideoProbe)
    bool ready = true;
    std::vector<std::string> shown;
    engine::Ref<engine::SceneObject> target;

    bool IsRewardedVideiLoaded_Victory() override { return ready; }
    bool IsRewardedVideiLoaded_NotEnoughCoins() override { return ready; }
    void ShowRewardVideoAd_Victory() override { show("victory"); }
    void ShowRewardVideoAd_NotEnoughCoins() override { show("not enough coins"); }
    void set_rewarded_target(engine::SceneObject* object) override { target = object; }

private:
    // A request with no video ready is not recorded and clears the target. A target that still
    // names the button after such a press was therefore set after the request, or the request was
    // never made.
    void show(const std::string& video) {
        if (ready) shown.push_back(video);
        if (!ready) target = nullptr;
    }
};

ENGINE_DESCRIBE(VideoProbe) {}

// A menu or mission screen with the ads object, a wave of three enemies and one offer button
// whose flags the test sets before the button wakes.
class OfferTest : public ::testing::Test {
protected:
    // On a store in memory, or on the one given (a save on a file).
    explicit OfferTest(std::unique_ptr<engine::PreferenceStore> prefs = nullptr)
        : world(std::move(prefs)) {
        // Statics outlive a World, and one test here sets GameManager::level_no, so every screen
        // starts with a reset.
        engine::reset_run_statics();
        auto& ads = scene.create_object("ads");
        ads.set_tag("ads_obj");
        videos = &ads.add<VideoProbe>();
        auto& wave_object = scene.create_object("wavesystem");
        waves = &wave_object.add<EnemyWaveSystem>();
        waves->MyLevels = one_level({3});
        for (int i = 0; i < 3; ++i) {
            auto& enemy = wave_object.add_child("enemy_" + std::to_string(i));
            // Enemies start out free to attack, so a false flag later means that something stopped
            // the wave.
            enemy.add<kit::EnemyAI>().IsAllowToAttack = true;
            waves->EnemySpawned.push_back(&enemy);
        }
        // Put to sleep before any frame runs, so the flags a test sets are in place when
        // wake_button activates it.
        button_object.set_active(false);
        offer.panel_to_enable_for_reward = &reward_panel;
        offer.coins_text = &reward_panel.add<engine::Text>();
        offer.PanelToOffAfterAd_GetAmmo = &ammo_panel;
        offer.WaveSystem = waves;
        offer.LevelSelection = &level_selection;
        reward_panel.set_active(false);
    }

    void wake_button() {
        button_object.set_active(true);
        world.run_frame();
    }

    // False as soon as one enemy is held, so it does not prove that all of them are. An empty wave
    // counts as free.
    bool wave_may_attack() const {
        for (const auto& enemy : waves->EnemySpawned) {
            if (!enemy->get<kit::EnemyAI>()->IsAllowToAttack) return false;
        }
        return true;
    }

    // The order of these members matters: the scene needs the world, and the button is created as
    // a child of the ammo panel. Hiding that panel therefore hides the button too, without
    // changing the button's own active flag.
    engine::World world;
    engine::Scene& scene = world.create_scene("main_menu");
    VideoProbe* videos = nullptr;
    EnemyWaveSystem* waves = nullptr;
    engine::SceneObject& reward_panel = scene.create_object("reward_panel");
    engine::SceneObject& ammo_panel = scene.create_object("get_ammo_panel");
    engine::SceneObject& level_selection = scene.create_object("level_selection_panel");
    engine::SceneObject& button_object = ammo_panel.add_child("offer_button");
    reward_video_interface& offer = button_object.add<reward_video_interface>();
};

TEST_F(OfferTest, ACoinGiftPaysTheFixedGiftOrARandomOneFromZeroToNine) {
    offer.is_any_panel_to_enable = true;
    wake_button();
    world.prefs().set_int("total_coins", 100);
    offer.double_coins_pressed();
    EXPECT_FALSE(button_object.active_self());
    EXPECT_THAT(videos->shown, ElementsAre("not enough coins"));
    EXPECT_EQ(videos->target.get(), &button_object);
    // The fixed gift is 10: the balance goes from 100 to 110, and the panel's text shows the gift,
    // not the balance.
    offer.VideoAdCompleted();
    EXPECT_EQ(world.prefs().get_int("total_coins"), 110);
    EXPECT_EQ(offer.coins_text->text, "10");
    EXPECT_TRUE(reward_panel.active_self());

    offer.random_coins_or_not = true;
    std::vector<bool> seen(10, false);
    // Each call pays again without a new press. With ten equally likely gifts, the chance that 300
    // draws miss one of them is about 2 in 10^13, so the check below does not fail by chance.
    for (int gift = 0; gift < 300; ++gift) {
        const int before = world.prefs().get_int("total_coins");
        offer.VideoAdCompleted();
        const int coins = world.prefs().get_int("total_coins") - before;
        ASSERT_GE(coins, 0);
        ASSERT_LE(coins, 9);
        seen[static_cast<std::size_t>(coins)] = true;
    }
    EXPECT_EQ(std::count(seen.begin(), seen.end(), true), 10);
}

TEST_F(OfferTest, ALevelUnlockOpensExactlyOneMoreLevel) {
    offer.IsUnlockLevels = true;
    wake_button();
    world.prefs().set_int("levels_unlocked", 7);
    // The level in play differs from the saved count on purpose: the unlock must go from 7 to 8
    // and not be worked out from level 2.
    GameManager::level_no = 2;
    offer.double_coins_pressed();
    offer.VideoAdCompleted();
    EXPECT_EQ(world.prefs().get_int("levels_unlocked"), 8);
    EXPECT_TRUE(reward_panel.active_self());
    EXPECT_FALSE(level_selection.active_self());
}

TEST_F(OfferTest, AWeaponUnlockOwnsAndSelectsTheWeapon) {
    offer.IsUnlockCarsOrWeapons = true;
    // The number ends up in two places: in the name of the ownership key, and as the value of the
    // selection.
    offer.num = 4;
    wake_button();
    offer.double_coins_pressed();
    offer.VideoAdCompleted();
    EXPECT_EQ(world.prefs().get_int("weapons_unlocked_4"), 1);
    EXPECT_EQ(world.prefs().get_int("weapon_sel_1"), 4);
    offer.Weaponpanel_close_button();
    EXPECT_FALSE(reward_panel.active_self());
}

// The save a reward is written to comes first, so that it is there when the screen is built.
struct SaveFirst {
    test_support::SaveOnFile save;
};

// Bases are built in the order listed and destroyed in reverse, so the save also outlives the
// world that holds its store.
class OfferOnFileTest : public SaveFirst, public OfferTest {
protected:
    OfferOnFileTest() : OfferTest(save.open()) {}
};

// The save refuses the selection after it took the weapon: neither stays, and both are written
// once it takes them.
TEST_F(OfferOnFileTest, AWeaponUnlockReachesTheSaveWholeOrNotAtAll) {
    offer.IsUnlockCarsOrWeapons = true;
    offer.num = 4;
    wake_button();
    offer.double_coins_pressed();
    save.refuse_writes_of("weapon_sel_1");
    offer.VideoAdCompleted();
    // Looks for the weapon alone, because the selection is the write that was refused.
    EXPECT_THAT(save.stored(), ::testing::Not(::testing::Contains("weapons_unlocked_4=1")));
    save.refuse_writes_of("");
    // The reward is still held in the preferences, so the next safe moment writes both entries
    // without a second video.
    world.prefs().mark_safe_moment();
    EXPECT_THAT(save.stored(), ::testing::IsSupersetOf({"weapons_unlocked_4=1", "weapon_sel_1=4"}));
}

TEST_F(OfferTest, TheInMissionOfferHoldsTheWaveUntilItsVideoIsWatched) {
    offer.IsGetAmmoButton = true;
    wake_button();
    waves->MakeEneiesAllowAttack();
    // One death of three leaves two, the count that must still stand after the offer has held and
    // released the wave.
    waves->EnemyDiedNew();
    offer.double_coins_pressed();
    EXPECT_FALSE(ammo_panel.active_self());
    EXPECT_THAT(videos->shown, ElementsAre("victory"));
    EXPECT_FALSE(wave_may_attack());
    offer.VideoAdCompleted();
    EXPECT_TRUE(wave_may_attack());
    // The offer left the kill count alone: two more deaths end the wave.
    EXPECT_EQ(waves->TotalEnemiesSpawned, 2);
}

// Where the offer ends without its reward, the wave is released instead of staying frozen for
// the rest of the mission.
TEST_F(OfferTest, TheInMissionOfferReleasesTheWaveWheneverItEndsWithoutItsReward) {
    offer.IsGetAmmoButton = true;
    wake_button();
    offer.double_coins_pressed();
    offer.video_ended_without_reward();
    EXPECT_TRUE(wave_may_attack());
    // The button stays recorded as the target after its offer has ended, so a later ad's ending
    // may still reach it and must then do nothing.
    EXPECT_EQ(videos->target.get(), &button_object);

    // A later skipped ad (the pause's, say) does not release a wave the pause holds.
    waves->StopAllEnemies();
    offer.video_ended_without_reward();
    EXPECT_FALSE(wave_may_attack());

    waves->StartAllEnemies();
    // The first press hid this panel, so it has to be shown again before the offer can be pressed
    // a second time.
    ammo_panel.set_active(true);
    // With no video to wait for, the press itself must leave the wave free, as no later call would
    // release it.
    videos->ready = false;
    offer.double_coins_pressed();
    EXPECT_TRUE(wave_may_attack());
    EXPECT_EQ(videos->target.get(), &button_object);

    offer.MakeEnemiesAllowAttack();
    EXPECT_TRUE(wave_may_attack());
}

TEST_F(OfferTest, WithoutTheAdsObjectAPressOnlyHidesTheOffer) {
    offer.IsGetAmmoButton = true;
    // Untagged, the ads object is no longer found, and its manager is never asked.
    videos->object().set_tag("Untagged");
    wake_button();
    offer.double_coins_pressed();
    EXPECT_FALSE(ammo_panel.active_self());
    EXPECT_TRUE(wave_may_attack());
    EXPECT_TRUE(videos->shown.empty());
}

TEST_F(OfferTest, OfflineOffersHideThemselvesAndTheInMissionOfferUnlessAVideoIsThere) {
    world.app().set_network_reachable(false);
    // A video is ready here and the button hides all the same: offline, this kind of offer does
    // not depend on the video.
    offer.is_double_coins = true;
    wake_button();
    EXPECT_FALSE(button_object.active_self());

    offer.is_double_coins = false;
    offer.IsGetAmmoButton = true;
    // The button switched itself off above, so it is activated by hand. The offer checks network
    // and video as it becomes active, which is why no frame is needed before the panel is read.
    button_object.set_active(true);
    EXPECT_TRUE(ammo_panel.active_self());
    videos->ready = false;
    // Only a fresh activation repeats the check, so the changed readiness shows after switching
    // off and on.
    button_object.set_active(false);
    button_object.set_active(true);
    EXPECT_FALSE(ammo_panel.active_self());
}

TEST_F(OfferTest, OnlineTheInMissionPanelHidesWhenNoVideoIsReady) {
    videos->ready = false;
    offer.IsGetAmmoButton = true;
    wake_button();
    EXPECT_FALSE(ammo_panel.active_self());
}

TEST(DoubleCoinsOffer, AWatchedVideoPaysTheAwardAgainAndHidesTheButton) {
    HudFixture f(true);
    auto* videos = &f.ads->object().add<VideoProbe>();
    auto& button_object = f.object("level_success_panel").add_child("double_coins_button");
    auto& offer = button_object.add<reward_video_interface>();
    offer.is_double_coins = true;
    f.world.prefs().set_int("levels_unlocked", 1);
    f.end_mission(true);
    ASSERT_TRUE(button_object.active_in_hierarchy());
    // This is the whole balance, so the doubled total below holds because nothing was in it before
    // the mission's award.
    const int paid_once = f.world.prefs().get_int("total_coins");
    offer.double_coins_pressed();
    EXPECT_THAT(videos->shown, ElementsAre("victory"));
    offer.VideoAdCompleted();
    EXPECT_EQ(f.world.prefs().get_int("total_coins"), 2 * paid_once);
    EXPECT_FALSE(button_object.active_self());
    EXPECT_TRUE(f.active("doubled_panel"));
}

TEST(GiftCrate, OpensWhenTheTimeAfterThePanelAppearsHasPassed) {
    engine::World world;
    auto& scene = world.create_scene("1");
    auto& panel = scene.create_object("gift_panel_4");
    panel.set_active(false);
    auto& entrance = panel.add<engine::AnimationController>();
    auto& crate = panel.add_child("crate");
    crate.set_active(false);
    auto& opening = crate.add<engine::AnimationController>();
    // The crate is shown with the panel but must not play its opening yet, so its controller
    // starts disabled.
    opening.set_enabled(false);
    auto& gift = panel.add<GiftPanelController>();
    gift.Crate = &crate;
    gift.time = 1.5f;

    panel.set_active(true);
    EXPECT_TRUE(crate.active_self());
    // The wait of 1.5 seconds is 90 frames at 60 a second: after 89 the entrance still runs, and
    // the next frame hands over to the crate's opening.
    for (int frame = 0; frame < 89; ++frame) world.run_frame();
    EXPECT_TRUE(entrance.enabled);
    EXPECT_FALSE(opening.enabled);
    world.run_frame();
    EXPECT_FALSE(entrance.enabled);
    EXPECT_TRUE(opening.enabled);
}

}  // namespace
