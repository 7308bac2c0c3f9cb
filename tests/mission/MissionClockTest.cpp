/*
 * Checks the mission countdown by running frames and reading the remaining time, its text and the
 * end-of-mission panels. The fixture sets the limits, indexed by level number, and then runs one
 * frame, so each test begins with one sixtieth of a second already spent.
 */
#include "mission/MissionClock.h"

#include <gtest/gtest.h>

#include "HudFixture.h"
#include "engine/prefs/PreferenceStore.h"

namespace {

struct ClockFixture : HudFixture {
    explicit ClockFixture(int level, std::vector<float> limits) : HudFixture(false, level) {
        clock = &root.add_child("clock").add<MissionClock>();
        clock->ingame_gui = gui;
        clock->time_limits = std::move(limits);
        // A value unlike any limit used below, so a test can tell whether the clock replaced it.
        gui->time_remain = 42.0f;
        world.run_frame();
    }
    MissionClock* clock = nullptr;
};

TEST(MissionClock, StartsFromTheLevelsLimitAndCountsDownOnTheGameClock) {
    ClockFixture f(2, {0.0f, 50.0f, 90.0f});
    EXPECT_NEAR(f.gui->time_remain, 90.0f - 1.0f / 60.0f, 1e-4);
    f.world.clock().set_time_scale(0.0f);
    for (int frame = 0; frame < 60; ++frame) f.world.run_frame();
    // The text rounds up: about 89.98 seconds shows as 01:30. After 29.5 more, 60.48 remain and
    // show as 01:01.
    EXPECT_EQ(f.text("time_remain_text"), "01:30");
    f.world.clock().set_time_scale(1.0f);
    f.run_seconds(29.5f);
    EXPECT_EQ(f.text("time_remain_text"), "01:01");
    f.run_seconds(1.0f);
    EXPECT_EQ(f.text("time_remain_text"), "01:00");
}

TEST(MissionClock, ALevelWithoutALimitKeepsTheScenesTime) {
    ClockFixture f(5, {0.0f, 50.0f});
    // The list ends at level 1, so level 5 has no entry and the 42 seconds stay.
    EXPECT_NEAR(f.gui->time_remain, 42.0f - 1.0f / 60.0f, 1e-4);
}

TEST(MissionClock, RunningOutLosesTheMissionAndStopsAtZero) {
    ClockFixture f(1, {0.0f, 3.0f});
    f.run_seconds(3.5f);
    EXPECT_EQ(f.gui->time_remain, 0.0f);
    EXPECT_EQ(f.text("time_remain_text"), "00:00");
    EXPECT_TRUE(f.manager->is_game_ended());
    f.run_seconds(2.0f);
    EXPECT_TRUE(f.active("level_fail_panel"));
}

TEST(MissionClock, StopsOnceTheMissionHasEnded) {
    ClockFixture f(1, {0.0f, 60.0f});
    f.gui->game_is_ended(true);
    const float at_end = f.gui->time_remain;
    f.run_seconds(5.0f);
    EXPECT_EQ(f.gui->time_remain, at_end);
    EXPECT_TRUE(f.active("level_success_panel"));
}

}  // namespace
