/*
 * Checks what happens from the report that a mission has ended until the player leaves the end
 * panels. Most tests set stored values and the static run counters on a fixture, end the mission,
 * and read back preferences, panel states and texts. The scoring, gift, armour and rating steps
 * depend on the level and on what is already stored, so the tables pair those inputs with the
 * expected outcome. Further tests press the buttons of the end panels, and one runs the rewards
 * against a save that refuses a write halfway.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

#include "HudFixture.h"
#include "contracts/LinkTable.h"
#include "engine/app/AddressOpener.h"
#include "engine/prefs/PreferenceStore.h"
#include "mission/MissionAward.h"
#include "mission/PromptPartners.h"
#include "startup/GameManager1.h"
#include "tests/support/SaveOnFile.h"

namespace {

// Reads the stored balance, which is not the same as the panel's own total_coins: that one holds
// the award of the mission just ended. A missing entry reads as 0.
int coins(HudFixture& f) {
    return f.world.prefs().get_int("total_coins");
}

TEST(MissionAward, PaysEveryCounterAndTheBonusFollowsTheLevel) {
    // The second argument is the pay for one soldier: 10 soldiers at 22 make 220.
    EXPECT_EQ(mission_award({10, 0, 0, 0}, 22), 220);
    // No soldiers, so the 20 has no effect. Three head shots pay 5 each, two humvees 5 each and
    // one helicopter 10, which makes 15 + 10 + 10.
    EXPECT_EQ(mission_award({0, 3, 2, 1}, 20), 15 + 10 + 10);
    EXPECT_EQ(first_completion_bonus(1), 25);
    EXPECT_EQ(first_completion_bonus(5), 45);
}

// The award is given as a range because the pay for a soldier is drawn at random between 20 and
// 24. Without soldiers the two ends are equal.
struct AwardCase {
    int level;
    int levels_unlocked;
    int soldiers;
    int head_shots;
    int min_award;
    int max_award;
    int unlocked_after;
};

TEST(InGameGUIMissionEnd, AWinPaysTheAwardAndUnlocksOnlyAFirstCompletion) {
    // In the third row 10 soldiers pay 200 to 240 and the bonus for level 5 adds 45, hence 245 to
    // 285. In the fourth, two head shots pay 10 and the bonus for level 3 adds 35. In the last,
    // two soldiers pay 40 to 48 and one head shot adds 5, with no bonus since level 4 lies below
    // the 9 unlocked.
    const AwardCase cases[] = {
        {1, 1, 0, 0, 25, 25, 2},       // first win of level 1 on a fresh install
        {1, 2, 0, 0, 0, 0, 2},         // replaying it: no bonus, no unlock
        {5, 5, 10, 0, 245, 285, 6},    // first win of level 5 with 10 kills
        {3, 2, 0, 2, 10 + 35, 45, 3},  // a level ahead of the unlocks still raises them by one
        {4, 9, 2, 1, 45, 53, 9},       // an old level: the kill part only
    };
    for (const auto& c : cases) {
        HudFixture f(false, c.level);
        f.world.prefs().set_int("total_coins", 10);
        f.world.prefs().set_int("levels_unlocked", c.levels_unlocked);
        // The run's counters are static, so they belong to no fixture. They are set after the
        // fixture is built and before the mission ends, which is when the award is worked out from
        // them.
        GameManager::soldier_killed = c.soldiers;
        GameManager::head_shot_count = c.head_shots;
        f.end_mission(true);
        // The balance started at 10, so taking that off leaves the award. It also shows that the
        // award is added to the balance and does not replace it.
        const int award = coins(f) - 10;
        EXPECT_GE(award, c.min_award) << "level " << c.level;
        EXPECT_LE(award, c.max_award) << "level " << c.level;
        EXPECT_EQ(f.gui->total_coins, award);
        EXPECT_EQ(f.text("game_end_total_coins"), std::to_string(award));
        EXPECT_EQ(f.text("game_end_enimies_killed_count"), std::to_string(c.soldiers));
        EXPECT_EQ(f.world.prefs().get_int("levels_unlocked"), c.unlocked_after);
        EXPECT_TRUE(f.active("level_success_panel"));
        EXPECT_FALSE(f.active("ingame_penel"));
        EXPECT_FALSE(f.active("scrath_panel"));
    }
}

// The vehicles a mission destroyed are paid with the soldiers: 5 coins a humvee, 10 a
// helicopter, and the end panel shows how many of each.
TEST(InGameGUIMissionEnd, DestroyedVehiclesArePaidAndShown) {
    HudFixture f(false, 3);
    // With 9 levels unlocked, winning level 3 is a replay. No bonus is mixed in, and the balance
    // is the vehicles' pay alone: 10 + 30 = 40.
    f.world.prefs().set_int("levels_unlocked", 9);
    GameManager::humvee_destroyed = 2;
    GameManager::heli_destroyed = 3;
    f.end_mission(true);
    EXPECT_EQ(coins(f), 5 * 2 + 10 * 3);
    EXPECT_EQ(f.text("game_end_vehicles_destroyed"), "2 / 3");
}

TEST(InGameGUIMissionEnd, EachSoldierPaysTheSameDrawOfTwentyToTwentyFour) {
    HudFixture f(false, 5);
    f.world.prefs().set_int("levels_unlocked", 5);
    GameManager::soldier_killed = 10;
    f.end_mission(true);
    // Level 5 with 5 unlocked is a first completion, so its bonus of 45 has to come off first.
    // What is left is ten times one draw, for example 10 * 23 = 230. Separate draws for each
    // soldier would usually give a sum that 10 does not divide.
    const int kill_part = coins(f) - first_completion_bonus(5);
    EXPECT_EQ(kill_part % 10, 0);
}

TEST(InGameGUIMissionEnd, ALossStoresNothingAndShowsTheFailPanel) {
    HudFixture f;
    f.world.prefs().set_int("total_coins", 10);
    f.world.prefs().set_int("levels_unlocked", 1);
    // On a win 40 soldiers would pay at least 800 coins, so a loss that paid by mistake could not
    // go unnoticed.
    GameManager::soldier_killed = 40;
    f.end_mission(false);
    EXPECT_EQ(coins(f), 10);
    EXPECT_EQ(f.world.prefs().get_int("levels_unlocked"), 1);
    // Neither the count of wins nor the gift entry of level 1 may be written by a loss, or a later
    // win would start from the wrong state.
    EXPECT_FALSE(f.world.prefs().has("RunningLevel"));
    EXPECT_FALSE(f.world.prefs().has("1weapon"));
    EXPECT_TRUE(f.active("level_fail_panel"));
    EXPECT_FALSE(f.active("level_success_panel"));
    EXPECT_EQ(f.text("game_end_total_coins"), "");
}

TEST(InGameGUIMissionEnd, TheEndHidesPlayAndStopsAutoShoot) {
    HudFixture f;
    f.end_mission(true);
    for (const char* hidden : {"Weapons", "player", "Hud", "GamePlayCanvas", "GamePLayUiCanvas"}) {
        EXPECT_FALSE(f.active(hidden)) << hidden;
    }
    EXPECT_FALSE(f.aid->IsAutoShootAllowed);
    // Ending the mission switches the aid off, yet the saved choice stays on.
    EXPECT_EQ(f.world.prefs().get_int("AutoShoot"), 1);
}

// The win has to be the one that takes the unlocks from 9 to 10: the strikes then go from 2 to 5.
// Going from 8 to 9 or from 10 to 11 leaves them at 2, although each of the three wins unlocks a
// level.
TEST(InGameGUIMissionEnd, AirStrikesArriveOnlyWhenTheUnlocksReachTen) {
    for (int unlocked : {8, 9, 10}) {
        HudFixture f(false, unlocked);
        f.world.prefs().set_int("levels_unlocked", unlocked);
        f.world.prefs().set_int("air_strike_count", 2);
        f.end_mission(true);
        EXPECT_EQ(f.world.prefs().get_int("air_strike_count"), unlocked == 9 ? 5 : 2) << unlocked;
        EXPECT_EQ(f.world.prefs().get_int("levels_unlocked"), unlocked + 1);
    }
}

TEST(InGameGUIMissionEnd, OnlyTheFirstReportCountsAndTheSequenceWaitsOneSecond) {
    HudFixture f;
    f.world.prefs().set_int("levels_unlocked", 1);
    // The first report comes in as a message by name and the second as a direct call with the
    // opposite result. Both reach the same method, and the second one must change nothing.
    f.root.find_child("ingamegui")->send_message("game_is_ended", true);
    f.gui->game_is_ended(false);
    // This entry is written at once, before the second of waiting is over. The default of -1 tells
    // a stored 0 from a missing entry.
    EXPECT_EQ(f.world.prefs().get_int("Playing_first_time", -1), 0);
    // At 0.95 seconds nothing has been shown or paid. The next 0.1 takes the time to 1.05, just
    // past the wait.
    f.run_seconds(0.95f);
    EXPECT_FALSE(f.active("level_success_panel"));
    EXPECT_EQ(coins(f), 0);
    f.run_seconds(0.1f);
    EXPECT_TRUE(f.active("level_success_panel"));
    EXPECT_FALSE(f.active("level_fail_panel"));
    // Two more seconds would bring out a second sequence, if the later report had started one. The
    // balance is still the 25 of a first win on level 1.
    f.run_seconds(2.0f);
    EXPECT_EQ(coins(f), 25);
}

TEST(InGameGUIMissionEnd, APauseWithinTheSecondHoldsTheSequence) {
    HudFixture f;
    f.gui->game_is_ended(true);
    f.gui->paused_btn_pressed();
    // The pause sets the time scale to zero, so these frames add nothing to the wait, however many
    // are run. After the resume the full second still has to pass.
    for (int frame = 0; frame < 120; ++frame) f.world.run_frame();
    EXPECT_FALSE(f.active("level_success_panel"));
    f.gui->resume_pressed();
    f.run_seconds(1.05f);
    EXPECT_TRUE(f.active("level_success_panel"));
}

// The level is also the index into the panel array, so a gift for level 4 needs at least 5 slots.
struct GiftCase {
    int level;
    int panel_slots;
    bool key_already_there;
    bool granted;
};

TEST(InGameGUIGift, GrantsTheLevelsGiftOnceWhereAPanelExists) {
    // A gift needs a panel in the level's slot and no entry yet under the level's key. The third
    // case has the panel, but the stored "4weapon" says that the gift was already given.
    const GiftCase cases[] = {
        {4, 5, false, true},  {12, 13, false, true},
        {4, 5, true, false},  {5, 5, false, false},  // beyond the panel array
        {3, 5, false, false},                        // an empty slot
    };
    for (const auto& c : cases) {
        HudFixture f(false, c.level);
        auto& gift = f.root.add_child("gift");
        gift.set_active(false);
        f.gui->GiftWeaponPanel.resize(static_cast<std::size_t>(c.panel_slots));
        // The first test keeps the write inside the array: level 5 with 5 slots would be one past
        // the last index, 4. Level 3 is left out on purpose, so its slot exists but holds no
        // panel.
        if (c.level < c.panel_slots && c.level != 3) {
            f.gui->GiftWeaponPanel[static_cast<std::size_t>(c.level)] = &gift;
        }
        const std::string key = std::to_string(c.level) + "weapon";
        if (c.key_already_there) f.world.prefs().set_int(key, 1);
        // The radar is switched on first, so that finding it off afterwards can be put down to the
        // gift panel.
        f.object("radar").set_active(true);
        f.end_mission(true);
        EXPECT_EQ(gift.active_self(), c.granted) << key;
        EXPECT_EQ(InGameGUI::IsGiftShown, c.granted) << key;
        // The entry is written together with the gift. In the cases without a panel no entry may
        // appear, as it would block the gift for good.
        EXPECT_EQ(f.world.prefs().has(key), c.granted || c.key_already_there) << key;
        EXPECT_EQ(f.object("radar").active_self(), !c.granted) << key;
        EXPECT_EQ(f.object("InGameCanvas").get<engine::Canvas>()->render_mode ==
                      engine::RenderMode::screen_camera,
                  c.granted);
    }
}

TEST(InGameGUIGift, OkClosesThePanelAndReleasesTheEndPanels) {
    HudFixture f(false, 2);
    auto& gift = f.root.add_child("gift");
    gift.set_active(false);
    f.gui->GiftWeaponPanel = {nullptr, nullptr, &gift};
    f.end_mission(true);
    // The flag is static and was raised by the win. It has to be up here, or the check after the
    // press would prove nothing.
    ASSERT_TRUE(InGameGUI::IsGiftShown);
    f.gui->GiftOkPressed(&gift);
    EXPECT_FALSE(gift.active_self());
    EXPECT_FALSE(InGameGUI::IsGiftShown);
}

// The scoring is called directly, without ending a mission each time. RunningLevel goes up by one
// per call and reads 2 after the first, so the multiples of six fall on the calls 5, 11 and 17.
TEST(InGameGUIArmour, EverySixthCountRaisesTheArmourByTenPercent) {
    HudFixture f;
    // Set by hand because no mission is ended here: this is the result the scoring goes by, and a
    // loss would store nothing.
    f.gui->game_status = true;
    for (int won = 1; won <= 17; ++won) {
        f.gui->calculate_scores();
        EXPECT_EQ(f.world.prefs().get_int("RunningLevel"), won + 1);
        const bool upgraded = (won + 1) % 6 == 0;
        EXPECT_EQ(f.active("ArmourUpgradedPanel"), upgraded) << won;
        // Each step builds on the one before: 110, then 110 * 1.1 = 121, then 121 * 1.1 = 133.1.
        // Before the fifth call there is no entry at all, which reads as 0.
        const float expected_armour = won < 5    ? 0.0f
                                      : won < 11 ? 110.0f
                                      : won < 17 ? 121.0f
                                                 : 133.1f;
        EXPECT_FLOAT_EQ(f.world.prefs().get_float("PlayerArmour"), expected_armour) << won;
        EXPECT_EQ(f.world.prefs().has("PlayerArmour"), won >= 5) << won;
        // The panel has to be closed again after each call, or it would still be open on the next
        // one, where no upgrade is due.
        f.gui->GiftOkPressed(&f.object("ArmourUpgradedPanel"));
    }
}

TEST(InGameGUIEndPanels, DoubledRewardPaysTheAwardASecondTime) {
    HudFixture f;
    f.world.prefs().set_int("levels_unlocked", 1);
    f.end_mission(true);
    // A first win of level 1 without kills pays 25, so the second payment brings the balance and
    // both texts to 50.
    f.gui->reward_video_add_coins();
    EXPECT_EQ(coins(f), 50);
    EXPECT_EQ(f.text("double_coins_text"), "50");
    EXPECT_EQ(f.text("game_end_total_coins"), "50");
    EXPECT_TRUE(f.active("doubled_panel"));
}

TEST(InGameGUIEndPanels, SharingAddsAHundredToTheBalanceAndTheShownAward) {
    HudFixture f;
    f.world.prefs().set_int("levels_unlocked", 1);
    f.end_mission(true);
    f.object("share_us_panel").set_active(true);
    f.gui->share_game();
    // The 25 of the win plus 100 for sharing. The end panel's text goes up by the same 100, and
    // the share entry is stored along with the coins.
    EXPECT_EQ(coins(f), 125);
    EXPECT_EQ(f.text("game_end_total_coins"), "125");
    EXPECT_EQ(f.world.prefs().get_int("share_us_propmt"), 1);
    EXPECT_FALSE(f.active("share_us_panel"));
    EXPECT_TRUE(f.active("share_added_coins"));
}

// The save refuses one entry of a win's award, or of the share's reward, after it took the ones
// before it, as a disk filling up halfway would: nothing of it stays, and all of it is written
// once the save takes it.
TEST(InGameGUIMissionEnd, AnAwardReachesTheSaveWholeOrNotAtAll) {
    // In the first case the refused entry is the unlock count, so the stored balance has to stay
    // at its old 10 and RunningLevel must be missing. In the second it is the balance, so the
    // share entry must be missing too. Each list names just the entries that matter, since the
    // save may hold others.
    const struct {
        const char* name;
        const char* refused;
        bool share;
        const char* absent;  // the start of an entry the refused change would have written
        std::vector<std::string> before;
        std::vector<std::string> after;
    } cases[] = {
        {"win",
         "levels_unlocked",
         false,
         "RunningLevel=",
         {"total_coins=10", "levels_unlocked=9", "air_strike_count=2"},
         {"levels_unlocked=10", "air_strike_count=5", "RunningLevel=2"}},
        {"share",
         "total_coins",
         true,
         "share_us_propmt=",
         {"levels_unlocked=10"},
         {"share_us_propmt=1"}},
    };
    for (const auto& c : cases) {
        test_support::SaveOnFile save;
        HudFixture f(false, 9, save.open());
        f.world.prefs().set_int("total_coins", 10);
        f.world.prefs().set_int("levels_unlocked", 9);
        f.world.prefs().set_int("air_strike_count", 2);
        // For the share case the win comes before the refusal is set up, so its award is already
        // in the save and the share's reward is the one thing refused.
        if (c.share) f.end_mission(true);
        save.refuse_writes_of(c.refused);
        if (c.share) {
            f.gui->share_game();
        } else {
            f.end_mission(true);
        }
        SCOPED_TRACE(c.name);
        EXPECT_THAT(save.stored(), testing::IsSupersetOf(c.before));
        EXPECT_THAT(save.stored(), testing::Not(testing::Contains(testing::StartsWith(c.absent))));
        save.refuse_writes_of("");
        f.world.prefs().mark_safe_moment();
        EXPECT_THAT(save.stored(), testing::IsSupersetOf(c.after));
        // The balance differs between the cases, so the save is compared with the preferences in
        // memory, which kept the change while the save refused it.
        EXPECT_THAT(save.stored(), testing::Contains("total_coins=" + std::to_string(coins(f))));
    }
}

TEST(InGameGUIEndPanels, NextGoesToTheMenuForTheNextLevel) {
    HudFixture f(false, 3);
    // This flag is static too. It is cleared first so that the press has to raise it, and cleared
    // again at the end so that it does not reach the next test.
    GameManager1::make_weapon_selection = false;
    f.end_mission(true);
    // The clock is stopped on purpose: leaving for the menu has to set it going again, or the menu
    // would start with time standing still.
    f.world.clock().set_time_scale(0.0f);
    f.gui->next_button_pressed();
    EXPECT_EQ(f.gui->level_no, 4);
    EXPECT_EQ(GameManager::level_no, 4);
    EXPECT_TRUE(GameManager1::make_weapon_selection);
    EXPECT_EQ(f.world.clock().time_scale(), 1.0f);
    EXPECT_EQ(f.loading->requests, std::vector<std::string>{"main_menu"});
    GameManager1::make_weapon_selection = false;
}

TEST(InGameGUIEndPanels, BuyOpensTheStoreToReturnToTheFailPanel) {
    HudFixture f;
    f.end_mission(false);
    f.gui->buy_button_pressed();
    EXPECT_TRUE(f.active("store_panel"));
    // The store is told to go back to the fail panel here, whereas from the air strike or med kit
    // button it goes back to the in-game panel.
    EXPECT_EQ(f.store->prev_panel.get(), &f.object("level_fail_panel"));
    EXPECT_FALSE(f.active("level_fail_panel"));
}

// Stands in for the menus' share plug-in and rating button.
class PromptsProbe : public engine::Component, public ShareSheet, public RateButton {
public:
    int shares = 0;
    int rate_button_set_ups = 0;
    void share_game() override { ++shares; }
    void Do_Rate_Us_Things() override { ++rate_button_set_ups; }
};

class AddressLog : public engine::AddressOpener {
public:
    // Writes to a list owned by the test, because the opener itself is handed over to the world
    // and the test keeps no pointer to it.
    explicit AddressLog(std::vector<std::string>& opened) : opened_(opened) {}
    void open(const std::string& address) override { opened_.push_back(address); }

private:
    std::vector<std::string>& opened_;
};

TEST(InGameGUIEndPanels, SharingRatingAndLinksReachTheMenusPartners) {
    HudFixture f;
    engine::SceneObject& asleep = f.root.add_child("menu_partners");
    // The partners sit on an inactive object, so the panel's search has to look at inactive
    // objects as well or nothing would be counted.
    asleep.set_active(false);
    auto& prompts = asleep.add<PromptsProbe>();
    std::vector<std::string> opened;
    f.world.set_address_opener(std::make_unique<AddressLog>(opened));
    LinkTable::rate_us_link = "rate-page";
    LinkTable::more_games_link1 = "";

    f.gui->share_game();
    f.gui->simple_share();
    f.gui->yes_or_no(0);
    f.gui->rate_us_pressed();
    f.gui->open_more_games();

    // One share comes from each of the two share calls, as both go to the same plug-in.
    EXPECT_EQ(prompts.shares, 2);
    EXPECT_EQ(prompts.rate_button_set_ups, 1);
    EXPECT_EQ(opened, std::vector<std::string>{"rate-page"});
    engine::reset_run_statics();
}

struct RateCase {
    int level;
    int yes_no_rate_us;
    int rate_us_pressed;
    bool prompt_shown;
    bool rate_panel_shown;
};

TEST(InGameGUIRating, TheWinOfALaterLevelAsksOrShowsTheRatePanel) {
    // The stored answer is -1 while the player has not been asked, 1 for yes and 0 for no.
    // Unanswered, the win of level 4 asks. After a yes, level 6 shows the rate panel but level 7
    // does not, and neither does level 6 once the rating was pressed or the answer was no.
    const RateCase cases[] = {
        {3, -1, 0, false, false},  // too early to ask
        {4, -1, 0, true, false},  {6, 1, 0, false, true},  {7, 1, 0, false, false},
        {6, 1, 1, false, false},  {6, 0, 0, false, false},
    };
    for (const auto& c : cases) {
        HudFixture f(false, c.level);
        f.world.prefs().set_int("yes_no_rate_us", c.yes_no_rate_us);
        f.world.prefs().set_int("rate_us_pressed", c.rate_us_pressed);
        f.end_mission(true);
        EXPECT_EQ(f.active("want_to_rate"), c.prompt_shown) << c.level;
        EXPECT_EQ(f.active("rate_us_panel"), c.rate_panel_shown) << c.level;
    }
}

TEST(InGameGUIRating, TheAnswerIsStoredAndYesGoesOnToTheRatePanel) {
    HudFixture f(false, 6);
    f.object("want_to_rate").set_active(true);
    f.gui->yes_or_no(1);
    EXPECT_EQ(f.world.prefs().get_int("yes_no_rate_us"), 1);
    EXPECT_FALSE(f.active("want_to_rate"));
    EXPECT_TRUE(f.active("rate_us_panel"));
    f.gui->yes_or_no(0);
    EXPECT_EQ(f.world.prefs().get_int("yes_no_rate_us"), 0);
    // An answer other than 0 or 1 is not stored. It comes after the 0 so that a 7 taken as a yes
    // would show up as a changed entry.
    f.gui->yes_or_no(7);
    EXPECT_EQ(f.world.prefs().get_int("yes_no_rate_us"), 0);
}

}  // namespace
