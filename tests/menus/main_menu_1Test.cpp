/*
 * Drives the main menu from its opening panel through play, settings, languages, the store, the
 * exit prompt and the link buttons. Tests put saved values and static flags in place, call
 * start(), press buttons by calling the menu's methods, and then look at active panels, stored
 * values and the recorded ads, sounds, scene loads and addresses. revisit() followed by start()
 * stands for coming back to the menu with the save kept, which separates what lasts from what
 * holds for one visit.
 */
#include "menus/main_menu_1.h"

#include <gtest/gtest.h>

#include "MenuFixture.h"
#include "engine/core/Reflection.h"
#include "engine/prefs/PreferenceStore.h"
#include "menus/LevelUnlockedHandler.h"
#include "menus/links.h"
#include "menus/sprite_switch.h"
#include "mission/GameManager.h"
#include "startup/GameManager1.h"

namespace {

using Sounds = std::vector<std::string>;

// open_panel names the single panel that may be active after the start, and banner the single ad
// request that the start may make.
struct OpeningCase {
    const char* name;
    bool language_chosen;
    bool back_from_mission;
    const char* open_panel;
    const char* banner;
};

class MenuOpening : public testing::TestWithParam<OpeningCase> {};

// A start must also clear the return-from-mission flag, whichever panel it opens, and leave one
// unlocked level in a save that had none.
TEST_P(MenuOpening, OpensTheRightPanelWithItsBanner) {
    const OpeningCase& c = GetParam();
    MenuScene menu;
    // The saved language and the static flag are both set before start(), which is when the
    // opening panel is chosen.
    if (c.language_chosen) menu.world.prefs().set_int("language_selected", 4);
    GameManager1::make_weapon_selection = c.back_from_mission;
    menu.start();

    const std::vector<std::string> panels{"main_menu_panel", "languages_panel",
                                          "level_selection_panel"};
    for (const std::string& name : panels) {
        EXPECT_EQ(menu.world.find_object(name)->active_self(), name == c.open_panel) << name;
    }
    EXPECT_EQ(menu.ads->requests, std::vector<std::string>{c.banner});
    EXPECT_FALSE(GameManager1::make_weapon_selection);
    EXPECT_EQ(menu.world.prefs().get_int("levels_unlocked"), 1);
}

// Without a stored language, the language panel comes first. Once one is stored, the main panel
// opens and hides the banner, unless the player returns from a mission, which leads to level
// selection.
INSTANTIATE_TEST_SUITE_P(
    Cases, MenuOpening,
    testing::Values(OpeningCase{"first_run", false, false, "languages_panel", "banner 4"},
                    OpeningCase{"language_chosen", true, false, "main_menu_panel", "hide banner"},
                    OpeningCase{"back_from_mission", true, true, "level_selection_panel",
                                "banner 0"}),
    [](const auto& test) { return std::string(test.param.name); });

// No language button is pressed here: the first start alone stores language 1. The language panel
// therefore appears once, even when the player leaves it without choosing.
TEST(MainMenu, FirstRunStoresTheLanguageAtOnceSoTheNextVisitOpensOnTheMainPanel) {
    MenuScene menu;
    menu.start();
    EXPECT_EQ(menu.world.prefs().get_int("language_selected"), 1);

    menu.revisit();
    menu.start();
    EXPECT_TRUE(menu.active(menu.menu->main_menu_panel));
    EXPECT_FALSE(menu.active(menu.menu->languages_panel));
}

// The flag is static and would survive into the next visit, so the start that honours it also has
// to clear it. Otherwise the menu would keep opening on level selection.
TEST(MainMenu, TheMissionsRequestToOpenOnLevelSelectionHoldsForOneVisit) {
    MenuScene menu;
    menu.world.prefs().set_int("language_selected", 1);
    GameManager1::make_weapon_selection = true;
    menu.start();
    ASSERT_TRUE(menu.active(menu.menu->level_selection_panel));

    menu.revisit();
    menu.start();
    EXPECT_TRUE(menu.active(menu.menu->main_menu_panel));
    EXPECT_FALSE(menu.active(menu.menu->level_selection_panel));
}

TEST(MainMenu, NavigatesWithoutAnAdsObject) {
    // Passing false builds the scene without its ads object. Every step that normally asks for an
    // ad has to skip the request quietly, as the empty log at the end confirms.
    MenuScene menu(false);
    menu.world.prefs().set_int("language_selected", 1);
    menu.start();
    menu.menu->play_btn_presssed();
    EXPECT_TRUE(menu.active(menu.menu->level_selection_panel));
    menu.menu->back_of_level_selection_pressed();
    menu.menu->setting_btn_pressed();
    EXPECT_TRUE(menu.active(menu.menu->setting_menu_panel));
    menu.menu->back_of_setting_pressed();
    EXPECT_TRUE(menu.active(menu.menu->main_menu_panel));
    // Opening a panel sounds "Click" and going back sounds "play_back_sound", which gives two
    // pairs for the two round trips.
    EXPECT_EQ(menu.sounds->heard, (Sounds{"Click", "play_back_sound", "Click", "play_back_sound"}));
    EXPECT_TRUE(menu.world.log().lines().empty());
}

TEST(MainMenu, SettingsAskForTheSimpleBannerAndTheDatedSettingsInterstitial) {
    MenuScene menu;
    menu.world.prefs().set_int("language_selected", 1);
    menu.start();
    // The start has already made a banner request; clearing it leaves only what the settings
    // button asks for.
    menu.ads->requests.clear();
    menu.menu->setting_btn_pressed();
    EXPECT_EQ(menu.ads->requests, (std::vector<std::string>{"banner 4", "interstitial 0 dated"}));
}

// The chosen number is stored and the main panel opens although no string tables are set up, and
// their absence is not logged.
TEST(MainMenu, ALanguageButtonStoresItsNumberEvenWithoutStringTables) {
    MenuScene menu;
    menu.start();
    menu.menu->language_selection_panel(3);
    EXPECT_EQ(menu.world.prefs().get_int("language_selected"), 3);
    EXPECT_TRUE(menu.active(menu.menu->main_menu_panel));
    EXPECT_FALSE(menu.active(menu.menu->languages_panel));
    EXPECT_TRUE(menu.world.log().lines().empty());
}

// The level comes from the LevelUnlockedHandler on the pressed button, not from its name. It is
// copied both to the static that the mission reads and to the menu's own field before scene "1" is
// loaded. Ads and sounds are cleared first, so that only those of this press are compared.
TEST(MainMenu, ALevelButtonStartsItsLevelThroughTheLoadingPanel) {
    MenuScene menu;
    menu.start();
    menu.menu->play_btn_presssed();
    auto& button = menu.panel("level_7", true);
    button.add<LevelUnlockedHandler>().MyLevel = 7;
    menu.ads->requests.clear();
    menu.sounds->heard.clear();

    menu.menu->LevelButtonPressed(&button);

    EXPECT_EQ(GameManager::level_no, 7);
    EXPECT_EQ(menu.menu->level_no, 7);
    EXPECT_FALSE(menu.active(menu.menu->level_selection_panel));
    EXPECT_TRUE(menu.active(menu.menu->loading_panel));
    EXPECT_EQ(menu.loading->scenes, std::vector<std::string>{"1"});
    EXPECT_EQ(menu.ads->requests, std::vector<std::string>{"banner 1"});
    EXPECT_EQ(menu.sounds->heard, Sounds{"play_btn_pressed"});
}

// A button without a LevelUnlockedHandler and a null button are both ignored: the level number
// stays 1, the selection stays open and no scene is loaded.
TEST(MainMenu, AButtonWithoutALevelRecordStartsNothing) {
    MenuScene menu;
    menu.start();
    menu.menu->play_btn_presssed();
    menu.menu->LevelButtonPressed(&menu.panel("bare_button", true));
    menu.menu->LevelButtonPressed(nullptr);
    EXPECT_EQ(GameManager::level_no, 1);
    EXPECT_TRUE(menu.active(menu.menu->level_selection_panel));
    EXPECT_TRUE(menu.loading->scenes.empty());
}

// Here the number comes straight from the argument, so no button object or level record is needed.
TEST(MainMenu, LevelNumberButtonStartsThatLevel) {
    MenuScene menu;
    menu.start();
    menu.menu->level_btn_pressed(12);
    EXPECT_EQ(GameManager::level_no, 12);
    EXPECT_EQ(menu.loading->scenes, std::vector<std::string>{"1"});
}

// The exit button with the stored answer to "rate us?" and what the first press shows.
struct ExitCase {
    int rate_answer;
    const char* shown;  // nullptr: the game quits
};

class MenuExit : public testing::TestWithParam<ExitCase> {};

// The stored answer decides: -1 stands for not asked yet and brings up the question, 1 goes to the
// rating panel, and 0 quits at once.
TEST_P(MenuExit, FirstPressFollowsTheRatingAnswer) {
    MenuScene menu;
    menu.world.prefs().set_int("yes_no_rate_us", GetParam().rate_answer);
    menu.start();
    menu.menu->exit();
    const char* shown = GetParam().shown;
    EXPECT_EQ(menu.world.quit_requested(), shown == nullptr);
    if (shown) {
        EXPECT_TRUE(menu.world.find_object(shown)->active_self());
    }
}

INSTANTIATE_TEST_SUITE_P(Answers, MenuExit,
                         testing::Values(ExitCase{-1, "want_to_rate"}, ExitCase{1, "rate_us_panel"},
                                         ExitCase{0, nullptr}));

// The answer is still -1 at the second press, yet the game quits, so "already asked" is remembered
// apart from the saved answer. That memory ends with the visit: after revisit() the question
// appears again.
TEST(MainMenu, TheExitPromptShowsOncePerVisit) {
    MenuScene menu;
    menu.world.prefs().set_int("yes_no_rate_us", -1);
    menu.start();
    menu.menu->exit();
    ASSERT_TRUE(menu.active(menu.menu->want_to_rate));
    // Closes the question without answering it, so the saved value does not change.
    menu.menu->want_to_rate->set_active(false);
    menu.menu->exit();
    EXPECT_FALSE(menu.active(menu.menu->want_to_rate));
    EXPECT_TRUE(menu.world.quit_requested());

    menu.revisit();
    menu.start();
    menu.menu->exit();
    EXPECT_TRUE(menu.active(menu.menu->want_to_rate));
}

// Only 0 and 1 are taken as answers. A 7 leaves the question open and the stored -1 untouched; 1
// is stored and leads to the rating panel without quitting; 0 is stored and quits.
TEST(MainMenu, TheExitPromptStoresTheAnswer) {
    MenuScene menu;
    menu.world.prefs().set_int("yes_no_rate_us", -1);
    menu.start();
    menu.menu->exit();

    menu.menu->yes_or_no(7);
    EXPECT_TRUE(menu.active(menu.menu->want_to_rate));
    EXPECT_EQ(menu.world.prefs().get_int("yes_no_rate_us"), -1);

    menu.menu->yes_or_no(1);
    EXPECT_FALSE(menu.active(menu.menu->want_to_rate));
    EXPECT_TRUE(menu.active(menu.menu->rate_us_panel));
    EXPECT_EQ(menu.world.prefs().get_int("yes_no_rate_us"), 1);
    EXPECT_FALSE(menu.world.quit_requested());

    menu.menu->yes_or_no(0);
    EXPECT_EQ(menu.world.prefs().get_int("yes_no_rate_us"), 0);
    EXPECT_TRUE(menu.world.quit_requested());
}

class StoreReturn : public testing::TestWithParam<const char*> {};

// store_open closes the panel it was called from and records it in the store as prev_panel; the
// store's own back button then reopens exactly that one.
TEST_P(StoreReturn, BackInTheStoreReturnsToThePanelItWasOpenedFrom) {
    MenuScene menu;
    menu.world.prefs().set_int("language_selected", 1);
    menu.start();
    // The start leaves the main panel open. It is closed here so that the panel under test is the
    // only candidate for the way back.
    menu.menu->main_menu_panel->set_active(false);
    auto* opened_from = menu.world.find_object(GetParam());
    opened_from->set_active(true);

    menu.menu->store_open(2);
    EXPECT_TRUE(menu.active(menu.menu->store_panel));
    EXPECT_FALSE(opened_from->active_self());
    EXPECT_EQ(menu.store->prev_panel.get(), opened_from);

    menu.store->back_pressed();
    EXPECT_TRUE(opened_from->active_self());
    EXPECT_FALSE(menu.active(menu.menu->store_panel));
    // The main panel is itself one of the tested panels, so it is only expected to stay closed
    // when the store was opened from another one.
    if (opened_from != menu.menu->main_menu_panel.get()) {
        EXPECT_FALSE(menu.active(menu.menu->main_menu_panel));
    }
}

INSTANTIATE_TEST_SUITE_P(Panels, StoreReturn,
                         testing::Values("main_menu_panel", "setting_menu_panel",
                                         "level_selection_panel", "Weapon_Selection",
                                         "Weapon_Upgrade_panel"));

// The main and settings panels are both open. The settings panel is the one remembered, but both
// have to close, or the main panel would stay active behind the store.
TEST(MainMenu, WithTwoPanelsOpenTheStoreReturnsToTheLaterOne) {
    MenuScene menu;
    menu.world.prefs().set_int("language_selected", 1);
    menu.start();
    menu.menu->setting_menu_panel->set_active(true);
    menu.menu->store_open(0);
    EXPECT_EQ(menu.store->prev_panel, menu.menu->setting_menu_panel);
    EXPECT_FALSE(menu.active(menu.menu->main_menu_panel));
    EXPECT_FALSE(menu.active(menu.menu->setting_menu_panel));
}

// A stored "yes" means muted, so image_1 is the audible picture and image_2 the muted one. The
// music picture relies on its default setting_key, while the sound picture has to name "Sound".
TEST(MainMenu, MuteTogglesStoreTheFlagsAndSwapTheButtonPictures) {
    MenuScene menu;
    auto& music_button = menu.panel("music_button", true);
    music_button.add<engine::Image>();
    auto& music_picture = music_button.add<sprite_switch>();
    music_picture.image_1 = std::make_shared<engine::Sprite>("music_on");
    music_picture.image_2 = std::make_shared<engine::Sprite>("music_off");
    auto& sound_button = menu.panel("sound_button", true);
    sound_button.add<engine::Image>();
    auto& sound_picture = sound_button.add<sprite_switch>();
    sound_picture.setting_key = "Sound";
    sound_picture.image_1 = std::make_shared<engine::Sprite>("sound_on");
    sound_picture.image_2 = std::make_shared<engine::Sprite>("sound_off");
    menu.start();
    const auto picture = [](engine::SceneObject& button) {
        return button.get<engine::Image>()->sprite->name();
    };

    // The toggle has to update the save, the static flag and the picture together: the save serves
    // the next start, the flag the running game.
    menu.menu->music_clicked(&music_button);
    EXPECT_EQ(menu.world.prefs().get_string("Music"), "yes");
    EXPECT_TRUE(GameManager1::isMusicMute);
    EXPECT_EQ(picture(music_button), "music_off");
    menu.menu->music_clicked(&music_button);
    EXPECT_EQ(menu.world.prefs().get_string("Music"), "no");
    EXPECT_FALSE(GameManager1::isMusicMute);
    EXPECT_EQ(picture(music_button), "music_on");

    // Clears the clicks of the music button, so the counts below belong to the sound button alone:
    // one for turning sound off, then two more for turning it on, three in total.
    menu.sounds->heard.clear();
    menu.menu->sound_clicked(&sound_button);
    EXPECT_EQ(menu.world.prefs().get_string("Sound"), "yes");
    EXPECT_TRUE(GameManager1::isSoundMute);
    EXPECT_EQ(picture(sound_button), "sound_off");
    EXPECT_EQ(menu.sounds->heard.size(), 1u);
    menu.menu->sound_clicked(&sound_button);
    EXPECT_EQ(menu.world.prefs().get_string("Sound"), "no");
    EXPECT_EQ(picture(sound_button), "sound_on");
    EXPECT_EQ(menu.sounds->heard.size(), 3u) << "turning sound on clicks before and after";
}

// Only the exact value "yes" mutes; "maybe" counts as not muted. The toggle then starts from the
// loaded state, so muted music becomes "no", and a null button merely means that there is no
// picture to swap.
TEST(MainMenu, MuteFlagsAreReadFromTheSaveAtStart) {
    MenuScene menu;
    menu.world.prefs().set_string("Music", "yes");
    menu.world.prefs().set_string("Sound", "maybe");
    menu.start();
    EXPECT_TRUE(menu.menu->isMusicMute);
    EXPECT_FALSE(menu.menu->isSoundMute);
    menu.menu->music_clicked(nullptr);
    EXPECT_EQ(menu.world.prefs().get_string("Music"), "no");
}

// The menu with shared links of the test's own; the one reset puts the real ones back.
class SavedLinks : public testing::Test {
protected:
    // The menu member is built before SetUp runs, so these values replace whatever its
    // construction left in the shared links. One link is empty on purpose, to test a button that
    // has nowhere to go.
    void SetUp() override {
        links::rate_us_link = "rate-page";
        links::more_games_link = "games-page";
        links::more_games_link1 = "";
        links::privacy_link = "privacy-page";
    }
    void TearDown() override { engine::reset_run_statics(); }

    MenuScene menu;
};

// Four buttons are pressed but three addresses are opened: the empty second more-games link is
// skipped. All four presses still make a sound, and the rating button also stores that it was
// pressed.
TEST_F(SavedLinks, LinkButtonsOpenTheSharedLinksAndSkipEmptyOnes) {
    menu.start();
    menu.menu->more_game_pressed();
    menu.menu->open_more_games1();
    menu.menu->privacy_btn();
    menu.menu->rate_us_btn_pressed();
    EXPECT_EQ(menu.opened_addresses,
              (std::vector<std::string>{"games-page", "privacy-page", "rate-page"}));
    EXPECT_EQ(menu.world.prefs().get_int("rate_us_pressed"), 1);
    EXPECT_EQ(menu.sounds->heard.size(), 4u);
}

}  // namespace
