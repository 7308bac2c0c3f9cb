/*
 * Opens the main menu in a new world for each test, presses buttons by name and checks which
 * panels show, what they say and which sounds play. Preferences decide what the menu offers: the
 * constructor stores the unlocked levels before it opens the scene, while the tests that spend
 * coins set them before opening the shop or store.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/prefs/PreferenceStore.h"
#include "menus/ButtonPulse.h"
#include "menus/PageSlide.h"
#include "menus/ShopPrices.h"
#include "startup/GameManager1.h"
#include "tests/scenes/GameSceneFixture.h"

namespace {

class MainMenuScene : public GameSceneFixture, public testing::Test {
protected:
    // The preference is written before open(), so the menu starts with three levels unlocked
    // unless a derived fixture passes another number.
    explicit MainMenuScene(int levels_unlocked = 3) {
        world.prefs().set_int("levels_unlocked", levels_unlocked);
        open("main_menu");
    }
    float scale_of(const std::string& name) { return object(name).transform().local_scale().x; }
};

TEST_F(MainMenuScene, PlayOnTheMainPanelClicksOnce) {
    // Counted from here, so that a click heard earlier would not be charged to the play button.
    const int before = times_played("click");
    ASSERT_TRUE(press("play_button"));
    world.run_frame();
    EXPECT_TRUE(active("level_selection_panel"));
    EXPECT_EQ(times_played("click") - before, 1) << "the mission display clicks as it opens";
}

TEST_F(MainMenuScene, OnlyTheNewestPlayableLevelPulses) {
    press("play_button");
    // Gives the pulse time to lift level_3, the last of the three unlocked levels, above scale 1.
    run_seconds(0.3f);
    EXPECT_GT(scale_of("level_3"), 1.0f);
    EXPECT_FLOAT_EQ(scale_of("level_2"), 1.0f);
    EXPECT_FALSE(object("level_2").get<ButtonPulse>()->enabled);
    EXPECT_FALSE(active("level_4"));
}

TEST_F(MainMenuScene, PageBackgroundsSlideInOnNextAndPreviousWithARustle) {
    press("play_button");
    press("pages_button");
    // Called after each press, since turning the page changes which of the three backgrounds is
    // active; null means that none is showing.
    const auto shown_slide = [this]() -> PageSlide* {
        for (int page = 1; page <= 3; ++page) {
            const std::string name = "page_background_" + std::to_string(page);
            if (active(name)) return object(name).get<PageSlide>();
        }
        return nullptr;
    };
    for (const char* button : {"next_page_button", "prev_page_button"}) {
        SCOPED_TRACE(button);
        const int rustles = times_played("page_turn");
        ASSERT_TRUE(press(button));
        PageSlide* slide = shown_slide();
        ASSERT_NE(slide, nullptr);
        // The first letter tells the buttons apart: next_page_button must have fired "next" and
        // prev_page_button "pre".
        EXPECT_EQ(slide->last_trigger(), button[0] == 'n' ? "next" : "pre");
        // Read before another frame runs, so the press itself must already have put the background
        // beside its place.
        const float start = slide->object().transform().local_position().x;
        EXPECT_NE(start, 0.0f) << "the background starts beside its place";
        run_seconds(0.5f);
        EXPECT_FLOAT_EQ(slide->object().transform().local_position().x, 0.0f);
        EXPECT_EQ(times_played("page_turn") - rustles, 1);
    }
}

// The music button mutes the menu music at once, though its volume stays at 0.5.
TEST_F(MainMenuScene, TheMusicButtonSilencesTheMusicAtAnyVolume) {
    auto* music = object("menu_music").get<engine::AudioSource>();
    ASSERT_FALSE(music->mute);
    press("settings_button");
    press("music_button");
    world.run_frame();
    EXPECT_TRUE(GameManager1::isMusicMute);
    EXPECT_FLOAT_EQ(GameManager1::music_volume, 0.5f);
    EXPECT_TRUE(music->mute);
    press("music_button");
    world.run_frame();
    EXPECT_FALSE(music->mute);
}

TEST_F(MainMenuScene, TheStoreHeaderFollowsTheTab) {
    ASSERT_TRUE(press("store_button"));
    EXPECT_TRUE(active("medic_header"));
    // The store opens on medic, so that tab comes last; pressed first, it could pass without any
    // change of header. Each press is checked against all three headers, so exactly one may show.
    for (const char* tab : {"air_strike", "armour", "medic"}) {
        ASSERT_TRUE(press(std::string(tab) + "_tab"));
        for (const char* other : {"medic", "air_strike", "armour"}) {
            EXPECT_EQ(active(std::string(other) + "_header"), other == std::string(tab))
                << tab << " shown, " << other << " header";
        }
    }
}

TEST_F(MainMenuScene, TheArmourTabSaysWhatTheVestGivesAndWhetherItIsWorn) {
    // Taken from the price list with 100 to spare, so the purchase succeeds whatever the pack
    // costs.
    world.prefs().set_int("total_coins", shop_prices(world).armour_packs.at(0).price + 100);
    press("store_button");
    press("armour_tab");
    EXPECT_NE(object("armour_description").get<engine::Text>()->text.find("50"), std::string::npos);
    EXPECT_EQ(object("armour_status").get<engine::Text>()->text, "");
    ASSERT_TRUE(press("armour_pack_1"));
    EXPECT_EQ(object("armour_status").get<engine::Text>()->text, "EQUIPPED");
    EXPECT_EQ(times_played("buy_btn"), 1);
}

// A refused weapon and then a refused upgrade: each OK gives back the panel it was refused on.
TEST_F(MainMenuScene, EachRefusalReturnsToItsOwnPanel) {
    // Ten coins are too few for both the weapon and the damage upgrade, so one test meets both
    // refusals and shows that OK follows the latest one.
    world.prefs().set_int("total_coins", 10);
    press("weapons_button");
    press("next_button");
    ASSERT_TRUE(press("buy_button"));
    EXPECT_TRUE(active("not_enough_panel"));
    EXPECT_FALSE(active("Weapon_Selection"));
    press("ok_button");
    EXPECT_TRUE(active("Weapon_Selection"));

    ASSERT_TRUE(active("weapon_page_1")) << "the shop opens again on the selected weapon";
    ASSERT_TRUE(press("upgrade_button"));
    ASSERT_TRUE(active("Weapon_Upgrade_panel"));
    // The full path is needed because the button that opened this panel is also named
    // upgrade_button.
    ASSERT_TRUE(press("canvas/Weapon_Upgrade_panel/upgrade_page_1/damage_row/upgrade_button"));
    EXPECT_TRUE(active("not_enough_panel"));
    EXPECT_FALSE(active("Weapon_Upgrade_panel"));
    press("ok_button");
    EXPECT_TRUE(active("Weapon_Upgrade_panel"));
    EXPECT_FALSE(active("Weapon_Selection"));
}

TEST_F(MainMenuScene, PurchasesAreHeard) {
    // Enough for the weapon and then for a damage upgrade out of what is left.
    world.prefs().set_int("total_coins", 1000);
    press("weapons_button");
    press("next_button");
    ASSERT_TRUE(press("buy_button"));
    EXPECT_EQ(times_played("buy_btn"), 1);
    ASSERT_TRUE(press("upgrade_button"));
    // press() finds only what is active, so this also shows that upgrade page 2 is open after the
    // purchase.
    ASSERT_TRUE(press("canvas/Weapon_Upgrade_panel/upgrade_page_2/damage_row/upgrade_button"));
    EXPECT_EQ(times_played("upgrade_btn"), 1);
}

}  // namespace

TEST_F(MainMenuScene, APackThatCostsMoreThanTheCoinsOpensTheNotEnoughCoinsPrompt) {
    world.prefs().set_int("total_coins", 10);
    ASSERT_TRUE(press("store_button"));
    for (const char* pack : {"medic_pack_1", "armour_pack_1"}) {
        // Going through std::string compares the characters; comparing the two char pointers would
        // compare addresses.
        ASSERT_TRUE(press(pack == std::string("armour_pack_1") ? "armour_tab" : "medic_tab"));
        ASSERT_TRUE(press(pack));
        EXPECT_TRUE(active("not_enough_panel")) << pack;
        EXPECT_FALSE(active("store_panel")) << pack;
        ASSERT_TRUE(press("canvas/not_enough_panel/ok_button"));
        EXPECT_TRUE(active("store_panel")) << pack;
    }
    // A refusal must take nothing: the 10 coins stored at the start remain after both attempts.
    EXPECT_EQ(world.prefs().get_int("total_coins"), 10);
}

TEST_F(MainMenuScene, TheExitPromptCanBeLeftWithoutQuitting) {
    // Set before the press, because the test needs exit_button to bring up want_to_rate.
    world.prefs().set_int("yes_no_rate_us", -1);
    ASSERT_TRUE(press("exit_button"));
    ASSERT_TRUE(active("want_to_rate"));
    ASSERT_TRUE(press("canvas/want_to_rate/back_button"));
    EXPECT_FALSE(active("want_to_rate"));
    EXPECT_TRUE(active("main_menu_panel"));
    EXPECT_FALSE(world.quit_requested());
}
