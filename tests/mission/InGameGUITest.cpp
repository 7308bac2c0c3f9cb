/*
 * Checks the in-game panel while a mission is being played: the auto shoot switch, pausing,
 * leaving, and the health, kill and time readouts. The fixture supplies a started panel with its
 * partners, and the tests call the panel's methods as its buttons and the mission would. The
 * results are read from several places at once, since one press has to keep the panel, the aid,
 * the enemies, the clock and the saved preferences in step. The readouts are driven by tables that
 * include values at and beyond the ends of their ranges.
 */
#include "mission/InGameGUI.h"

#include <climits>
#include <limits>

#include <gtest/gtest.h>

#include "HudFixture.h"
#include "engine/prefs/PreferenceStore.h"
#include "kit/EnemyAI.h"

namespace {

// About 0.39. The button is drawn faded while auto shoot is off and at full strength while it is
// on.
constexpr float off_alpha = 100.0f / 255.0f;

// The state lives in four places that have to agree: the panel's flag, the aid's permission, the
// picture and its opacity. The saved choice is left to the tests, because after a pause it differs
// from the rest.
void expect_auto_shoot(const HudFixture& f, bool on) {
    EXPECT_EQ(f.gui->Active, on);
    EXPECT_EQ(f.aid->IsAutoShootAllowed, on);
    EXPECT_EQ(f.gui->AutoShootImage->sprite, on ? f.on_sprite : f.off_sprite);
    EXPECT_FLOAT_EQ(f.gui->AutoShootImage->color.a, on ? 1.0f : off_alpha);
}

bool enemy_may_attack(const HudFixture& f) {
    return f.enemy->get<kit::EnemyAI>()->IsAllowToAttack;
}

TEST(InGameGUIAutoShoot, FirstRunSwitchesItOnAndSavesIt) {
    HudFixture f;
    expect_auto_shoot(f, true);
    // With -1 as the default, a missing entry would fail here, so the first run must really write
    // the 1.
    EXPECT_EQ(f.world.prefs().get_int("AutoShoot", -1), 1);
}

TEST(InGameGUIAutoShoot, TwoPressesReturnToTheStartAndSaveEachState) {
    HudFixture f;
    f.gui->AutoShootButtonPressed();
    expect_auto_shoot(f, false);
    EXPECT_EQ(f.world.prefs().get_int("AutoShoot", -1), 0);
    f.gui->AutoShootButtonPressed();
    expect_auto_shoot(f, true);
    EXPECT_EQ(f.world.prefs().get_int("AutoShoot", -1), 1);
}

TEST(InGameGUIAutoShoot, PauseAndResumeLeaveItOffButKeepTheSavedChoice) {
    HudFixture f;
    f.gui->paused_btn_pressed();
    f.gui->resume_pressed();
    // The pause switches auto shoot off and the resume does not bring it back. The saved 1 is
    // untouched, so the player's choice is not lost by pausing.
    expect_auto_shoot(f, false);
    EXPECT_EQ(f.world.prefs().get_int("AutoShoot", -1), 1);
}

TEST(InGameGUIPause, StopsTheEnemiesAndTheClockAndShowsThePausePanel) {
    HudFixture f;
    f.gui->paused_btn_pressed();
    EXPECT_FALSE(enemy_may_attack(f));
    EXPECT_EQ(f.world.clock().time_scale(), 0.0f);
    EXPECT_TRUE(f.active("pause_panel"));
    for (const char* hidden : {"ingame_penel", "Hud", "GamePlayCanvas", "GamePLayUiCanvas"}) {
        EXPECT_FALSE(f.active(hidden)) << hidden;
    }
}

TEST(InGameGUIPause, AsksForThePauseAdsWhenTheAdsObjectExists) {
    HudFixture f(/*with_ads=*/true);
    f.gui->paused_btn_pressed();
    // The list is compared as a whole, so the order counts as well: the banner comes first, and
    // hiding it comes last.
    f.gui->resume_pressed();
    EXPECT_EQ(f.ads->calls,
              (std::vector<std::string>{"banner 2", "interstitial 3 undated", "hide banner"}));
}

TEST(InGameGUIPause, ResumeRestoresPlayButNotTheControlPanel) {
    HudFixture f;
    f.gui->paused_btn_pressed();
    f.gui->resume_pressed();
    EXPECT_TRUE(enemy_may_attack(f));
    EXPECT_EQ(f.world.clock().time_scale(), 1.0f);
    EXPECT_FALSE(f.active("pause_panel"));
    EXPECT_TRUE(f.active("Hud"));
    EXPECT_TRUE(f.active("GamePLayUiCanvas"));
    // The resume turns the other canvases back on but leaves this panel hidden, so code that needs
    // it after a pause must show it itself.
    EXPECT_FALSE(f.active("ingame_penel"));
}

TEST(InGameGUILeaving, PauseThenHomeLoadsTheMenuWithTheClockRunning) {
    HudFixture f;
    f.gui->paused_btn_pressed();
    f.gui->home_btn_pressed();
    // The pause left the time scale at 0. Without setting it back, the menu would load into a
    // world that stands still.
    EXPECT_EQ(f.world.clock().time_scale(), 1.0f);
    EXPECT_TRUE(f.active("loading_obj"));
    EXPECT_EQ(f.loading->requests, std::vector<std::string>{"main_menu"});
    EXPECT_EQ(f.world.prefs().get_int("Playing_first_time", -1), 0);
}

TEST(InGameGUILeaving, RestartReloadsTheMissionThroughTheLoadingScreen) {
    HudFixture f;
    f.gui->paused_btn_pressed();
    f.gui->restart_btn_pressed();
    EXPECT_EQ(f.world.clock().time_scale(), 1.0f);
    EXPECT_EQ(f.loading->requests, std::vector<std::string>{"<reload>"});
}

TEST(InGameGUIStart, FindsPartnersAndShowsFullHealth) {
    HudFixture f(/*with_ads=*/true, /*level=*/7);
    EXPECT_EQ(f.gui->level_no, 7);
    EXPECT_EQ(f.gui->manager_script.get(), f.manager);
    EXPECT_EQ(f.gui->ads_obj.get(), &f.ads->object());
    EXPECT_TRUE(f.object("radar").active_self());
    EXPECT_EQ(f.text("health_value_count"), "100");
    EXPECT_EQ(f.world.prefs().get_int("video_watched", -1), 0);
}

struct HealthCase {
    int overall_damage;
    float fill;
    const char* shown;
};

// The bar is the remaining health over 100, so a damage of 45 leaves 55 and a fill of 0.55. Damage
// of -30 would give 130 and is held at 100. For INT_MIN the plain subtraction from 100 would
// overflow an int, so the range has to be limited without computing it.
TEST(InGameGUIHealth, BarAndNumberStayWithinTheirRanges) {
    const HealthCase cases[] = {
        {-30, 1.0f, "100"}, {130, 0.0f, "0"},       {45, 0.55f, "55"},
        {0, 1.0f, "100"},   {INT_MIN, 1.0f, "100"}, {INT_MAX, 0.0f, "0"},
    };
    HudFixture f;
    for (const auto& c : cases) {
        f.gui->health_changes(c.overall_damage);
        EXPECT_FLOAT_EQ(f.gui->health_image->fill_amount, c.fill) << c.overall_damage;
        EXPECT_EQ(f.text("health_value_count"), c.shown) << c.overall_damage;
        EXPECT_EQ(std::to_string(f.gui->player_health), c.shown);
    }
}

TEST(InGameGUIKills, ReadoutsShowTheMissionCounters) {
    HudFixture f;
    GameManager::soldier_killed = 12;
    GameManager::head_shot_count = 3;
    // The counters are static and the readouts do not follow them on their own: this call copies
    // them, to the end panel's kill text as well.
    f.gui->update_soldier_killed();
    EXPECT_EQ(f.text("enemies_killed_count"), "12");
    EXPECT_EQ(f.text("game_end_enimies_killed_count"), "12");
    EXPECT_EQ(f.text("head_shot_count_text"), "3");
}

struct ClockCase {
    float seconds;
    const char* shown;
    bool red;
    bool lost;
};

TEST(InGameGUIClock, ShowsMinutesAndSecondsTurnsRedAndLosesAtZero) {
    // Part seconds round up before the split into minutes, so 59.6 becomes 60 and reads 01:00,
    // never 00:60. 10.5 reads 00:11 and is not red, while 10.0 is. 0.2 still reads 00:01 and the
    // mission goes on; it is lost at 0.
    const ClockCase cases[] = {
        {125.0f, "02:05", false, false}, {10.5f, "00:11", false, false},
        {10.0f, "00:10", true, false},   {9.5f, "00:10", true, false},
        {59.6f, "01:00", false, false},  {59.5f, "01:00", false, false},
        {119.7f, "02:00", false, false}, {60.0f, "01:00", false, false},
        {59.0f, "00:59", false, false},  {0.2f, "00:01", true, false},
        {0.0f, "00:00", true, true},
    };
    for (const auto& c : cases) {
        // A mission that has ended stays ended, so each case needs a fixture of its own.
        HudFixture f;
        f.gui->time_remain = c.seconds;
        f.gui->update_time_gui();
        EXPECT_EQ(f.text("time_remain_text"), c.shown) << c.seconds;
        EXPECT_EQ(f.object("time_remain_text").get<engine::Text>()->color == engine::colors::red,
                  c.red)
            << c.seconds;
        EXPECT_EQ(f.manager->is_game_ended(), c.lost) << c.seconds;
        EXPECT_FALSE(f.manager->is_game_status);
    }
}

TEST(InGameGUIClock, NoTimeAtAllReadsAsZero) {
    // A negative time and one that is not a number both read as zero. Minutes have no upper end at
    // 60: 3599.4 rounds up to 3600 and reads 60:00.
    EXPECT_EQ(InGameGUI::clock_text(-3.0f), "00:00");
    EXPECT_EQ(InGameGUI::clock_text(std::numeric_limits<float>::quiet_NaN()), "00:00");
    EXPECT_EQ(InGameGUI::clock_text(3599.4f), "60:00");
    // The time is capped before it becomes a whole number, as 1e30 fits no integer type. The text
    // stands for 16666666 * 60 + 40 = 1000000000 seconds.
    EXPECT_EQ(InGameGUI::clock_text(1e30f), "16666666:40");
}

}  // namespace
