/*
 * Plays the game's start in a headless world, from the preloading scene through the consent
 * question to the main menu, and checks what it leaves in the preferences, the ad network, the
 * audio and the log. A test first prepares preferences or the build, then launch() opens the
 * scene, answer_consent() clicks a button and run_until_scene() steps frames. Preferences live in
 * the world, so a second launch() in one test acts as a later start on the same device. Waits are
 * counted in frames, sixty to a second.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "ads/AdManager.h"
#include "ads/HouseAdSettings.h"
#include "ads/VantixAds.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/ui/Widgets.h"
#include "scenes/GameScenes.h"
#include "services/VideoAdNetwork.h"
#include "startup/GameManager1.h"
#include "startup/preloadingscene.h"

namespace {

// The game as it starts on a device: the real build list on a store the test can prepare.
class StartupFlow : public ::testing::Test {
protected:
    // The build list has to be filled before launch(), which looks its scene up by name. Statics
    // are reset first because they outlive the world of the test before.
    StartupFlow() {
        engine::reset_run_statics();
        add_game_scenes(world.build_list());
        house_ad_settings(world).web_space = "off";
    }

    // The scene opens inside this call: StoredAnswerSkipsTheQuestion reads its panels before
    // running a frame.
    void launch() { world.open_scene_now("preloading"); }

    // Gives up silently after max_frames, so callers check the active scene's name afterwards.
    void run_until_scene(const std::string& name, int max_frames) {
        for (int i = 0; i < max_frames && world.active_scene().name() != name; ++i) {
            world.run_frame();
        }
    }

    // The click takes effect before this returns. A missing button ends only this helper, with a
    // failure recorded; the calling test goes on.
    void answer_consent(bool agree) {
        engine::SceneObject* button = world.find_object(agree ? "agree_button" : "decline_button");
        ASSERT_NE(button, nullptr);
        button->get<engine::Button>()->click();
    }

    // A missing object counts as inactive, just like one hidden by itself or through a parent.
    bool active(const std::string& name) {
        engine::SceneObject* object = world.find_object(name);
        return object && object->active_in_hierarchy();
    }

    // Puts the type in front of the value, so an entry that changes from int 1 to float 1 fails a
    // comparison even though its number is the same. The map sorts by key, which makes the order
    // of writing irrelevant.
    std::map<std::string, std::string> store() {
        std::map<std::string, std::string> entries;
        for (const auto& entry : world.prefs().entries()) {
            switch (entry.type) {
                case engine::PrefType::int_value:
                    entries[entry.key] = "int " + std::to_string(entry.int_value);
                    break;
                case engine::PrefType::float_value:
                    entries[entry.key] = "float " + engine::format_float(entry.float_value);
                    break;
                case engine::PrefType::string_value:
                    entries[entry.key] = "string " + engine::quote(entry.string_value);
                    break;
            }
        }
        return entries;
    }

    engine::World world;
};

// The whole store after a first start of a non-development build, hence 10 coins. It is compared
// for equality, so a default added to the start must be added here too. PlayerConsent is absent
// because only the answer writes it.
const std::map<std::string, std::string> fresh_install = {
    {"level_no_1_fail_count", "int 1"},
    {"level_no_2_fail_count", "int 1"},
    {"level_no_3_fail_count", "int 1"},
    {"level_no_4_fail_count", "int 1"},
    {"level_no_5_fail_count", "int 1"},
    {"weapons_unlocked_1", "int 1"},
    {"Admob_ad_count", "int 1"},
    {"Vantix_ad_count", "int 1"},
    {"Home_ad_count", "int 1"},
    {"Reward_ad_count", "int 1"},
    {"level_start_count", "int 1"},
    {"consent", "int -1"},
    {"which_country", "string \"\""},
    {"fake_loading_time_factor", "float 6"},
    {"total_coins", "int 10"},
    {"level_end_total_fps", "float 60"},
    {"air_strike_count", "int 2"},
    {"medic_pack_count", "int 3"},
    {"yes_no_rate_us", "int -1"},
    {"sound_value", "float 0.5"},
    {"music_value", "float 0.5"},
    {"grenade_count", "int 2"},
    {"tut", "int 0"},
    {"rate_us_pressed", "int 0"},
    {"dev_rel", "int 1"},
};

TEST_F(StartupFlow, FreshInstallWritesExactlyTheFirstStartDefaultsAndAsks) {
    launch();
    world.run_frame();
    EXPECT_EQ(store(), fresh_install);
    EXPECT_TRUE(active("dialog"));
    EXPECT_FALSE(active("loading_panel"));
    EXPECT_EQ(GameManager1::sound_volume, 0.5f);
    EXPECT_EQ(GameManager1::music_volume, 0.5f);
}

// Ten seconds pass before the answer, so a wait counted from the launch would already be over.
// Five seconds at sixty frames each make 300 frames; the upper bound leaves three more for the
// change of scene.
TEST_F(StartupFlow, MenuAppearsFiveScaledSecondsAfterTheAnswerAndNotBefore) {
    launch();
    // The menu has long finished loading in the background before the player answers.
    for (int i = 0; i < 600; ++i) world.run_frame();
    ASSERT_EQ(world.active_scene().name(), "preloading");
    answer_consent(true);
    const auto answered = world.clock().frame_count();
    run_until_scene("main_menu", 1000);
    ASSERT_EQ(world.active_scene().name(), "main_menu");
    const auto frames = world.clock().frame_count() - answered;
    EXPECT_GE(frames, 300u);
    EXPECT_LE(frames, 303u);
    // The fallback -5 is no possible answer, so a missing entry cannot pass for a stored one.
    EXPECT_EQ(world.prefs().get_int("PlayerConsent", -5), 1);
    EXPECT_EQ(world.service<services::VideoAdNetwork>().metadata("gdpr", "consent"), "true");
}

// Both starts share one world. The weapon entry is set to 7 to show that the second start puts it
// back to 1, while 345 coins stay.
TEST_F(StartupFlow, SecondStartChangesNothingButTheFirstWeapon) {
    launch();
    world.run_frame();
    answer_consent(false);
    world.prefs().set_int("weapons_unlocked_1", 7);
    world.prefs().set_int("total_coins", 345);
    // Taken after the answer and the edits, so the snapshot already holds PlayerConsent and the
    // second start may not alter it.
    auto before = store();

    launch();
    world.run_frame();
    auto after = store();
    EXPECT_EQ(after["weapons_unlocked_1"], "int 1");
    // The one entry expected to differ leaves both maps, and the rest must be equal.
    after.erase("weapons_unlocked_1");
    before.erase("weapons_unlocked_1");
    EXPECT_EQ(after, before);
}

// A stored 0 is as much an answer as a 1. Skipping the question does not shorten the wait: the
// menu still takes at least 300 frames from the launch.
TEST_F(StartupFlow, StoredAnswerSkipsTheQuestion) {
    for (int stored : {0, 1}) {
        SCOPED_TRACE(stored);
        world.prefs().set_int("PlayerConsent", stored);
        launch();
        EXPECT_FALSE(active("dialog"));
        EXPECT_TRUE(active("loading_panel"));
        const auto launched = world.clock().frame_count();
        run_until_scene("main_menu", 1000);
        EXPECT_EQ(world.active_scene().name(), "main_menu");
        EXPECT_GE(world.clock().frame_count() - launched, 300u);
    }
}

TEST_F(StartupFlow, TheAdsObjectStartsTheNetworkAfterTheAnswerAndOutlivesThePreloading) {
    auto& network = world.service<services::VideoAdNetwork>();
    launch();
    world.run_frame();
    ASSERT_NE(world.find_with_tag("ads_obj"), nullptr);
    EXPECT_FALSE(network.is_initialized());
    answer_consent(true);
    EXPECT_TRUE(network.is_initialized());
    engine::SceneObject* ads = world.find_with_tag("ads_obj");
    run_until_scene("main_menu", 400);
    ASSERT_EQ(world.active_scene().name(), "main_menu");
    // Comparing pointers shows that the same object crossed into the menu, not a new one with the
    // same tag.
    EXPECT_EQ(world.find_with_tag("ads_obj"), ads);
    EXPECT_NE(ads->get<AdManager>(), nullptr);
    EXPECT_NE(ads->get<VantixAds>(), nullptr);
}

// A later start finds the answer stored: the network hears it again and starts, once a run.
TEST_F(StartupFlow, AStoredAnswerReachesTheNetworkWhichStartsOnce) {
    auto& network = world.service<services::VideoAdNetwork>();
    world.prefs().set_int("PlayerConsent", 1);
    launch();
    EXPECT_TRUE(network.is_initialized());
    EXPECT_EQ(network.metadata("gdpr", "consent"), "true");
    launch();
    // The log is the evidence: two launches in one world may leave just one start line.
    int starts = 0;
    for (const auto& line : world.log().lines()) {
        starts += line.text.starts_with("video ads: started") ? 1 : 0;
    }
    EXPECT_EQ(starts, 1);
}

// Refusal is stored as 0 and passed on as "false"; the -5 fallback tells that 0 from a missing
// entry.
TEST_F(StartupFlow, DeclinedConsentStillLoadsTheMenu) {
    launch();
    world.run_frame();
    answer_consent(false);
    EXPECT_EQ(world.prefs().get_int("PlayerConsent", -5), 0);
    EXPECT_EQ(world.service<services::VideoAdNetwork>().metadata("gdpr", "consent"), "false");
    run_until_scene("main_menu", 400);
    EXPECT_EQ(world.active_scene().name(), "main_menu");
}

struct CoinCase {
    bool development;
    bool keep_coins_low;
    int expected_coins;
};

class FirstStartCoins : public StartupFlow, public ::testing::WithParamInterface<CoinCase> {};

// The build flag and the patched list must be in place before launch(), because the coins are
// written while the scene opens.
TEST_P(FirstStartCoins, DependOnTheBuild) {
    const CoinCase& c = GetParam();
    world.app().set_development_build(c.development);
    if (c.keep_coins_low) {
        auto& build = world.build_list();
        const engine::SceneEntry* preloading = build.find("preloading");
        ASSERT_NE(preloading, nullptr);
        engine::BuildList patched;
        // The builder is captured by value, since the assignment below replaces the list that
        // preloading points into.
        patched.add(
            "preloading",
            [original = preloading->build](engine::Scene& scene) {
                // The original builder runs first: until then the scene has no preloadingscene
                // object to set the flag on.
                original(scene);
                scene.find("preloadingscene")->get<preloadingscene>()->doNotIncreaseCoins = true;
            },
            0);
        // The new list holds the preloading scene alone, which is enough as this test never moves
        // on to the menu.
        world.build_list() = patched;
    }
    launch();
    EXPECT_EQ(world.prefs().get_int("total_coins"), c.expected_coins);
    EXPECT_EQ(world.prefs().get_int("dev_rel"), 1);
}

INSTANTIATE_TEST_SUITE_P(Builds, FirstStartCoins,
                         ::testing::Values(CoinCase{false, false, 10},
                                           CoinCase{true, false, 999999},
                                           CoinCase{true, true, 20}));

// A development build would give 999999 coins to an empty store, so 42 surviving shows that the
// default is written only where no entry exists. Music has no saved entry here and takes 0.5.
TEST_F(StartupFlow, ExistingCoinsAndVolumesAreNeverReset) {
    world.app().set_development_build(true);
    world.prefs().set_int("total_coins", 42);
    world.prefs().set_float("sound_value", 0.2f);
    launch();
    EXPECT_EQ(world.prefs().get_int("total_coins"), 42);
    EXPECT_EQ(world.prefs().get_float("sound_value"), 0.2f);
    EXPECT_EQ(GameManager1::sound_volume, 0.2f) << "the run plays at the saved volume";
    EXPECT_EQ(GameManager1::music_volume, 0.5f);
}

TEST_F(StartupFlow, AnswerPlaysTheClickOnTheMainCamera) {
    launch();
    world.run_frame();
    answer_consent(true);
    // The cast is unchecked and relies on this world playing through SilentAudio, which records
    // clips instead of sounding them.
    auto& audio = static_cast<engine::SilentAudio&>(world.audio());
    ASSERT_FALSE(audio.played().empty());
    EXPECT_EQ(audio.played().back().clip, "click");
    EXPECT_EQ(audio.played().back().source, "main_camera");
    for (const auto& line : world.log().lines()) {
        EXPECT_NE(line.level, engine::LogLevel::error) << line.text;
    }
}

}  // namespace
