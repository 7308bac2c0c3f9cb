/*
 * Checks which events the level reports send for starts, failures and completions, and how the
 * stored counters decide that. A report does its work once it is placed on an active object and a
 * frame is run, so each test sets the level, adds a fresh report and reads the events sent since
 * the last look. The account name of the downloader on the ads object begins each event's name,
 * and without that downloader nothing is sent or counted.
 */
#include "mission/LevelAnalytics.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/Get_Data_From_Server.h"
#include "ads/HouseAdSettings.h"
#include "engine/core/World.h"
#include "engine/prefs/PreferenceStore.h"
#include "mission/GameManager.h"
#include "mission/WinReport.h"
#include "services/Analytics.h"

namespace {

// A mission with the ads object's downloader (account "tmb"); each report component is placed
// on a fresh object, as a new mission scene would place it.
class LevelAnalytics : public ::testing::Test {
protected:
    LevelAnalytics() {
        house_ad_settings(world).web_space = "off";
        engine::SceneObject& ads = scene.create_object("ads_obj");
        ads.add<Get_Data_From_Server>().account_name_is = "tmb";
        // The level and the run counters are static, so they are reset both before and after each
        // test to keep one test's level out of the next.
        GameManager::reset_run();
        // The counters start at 1 because they hold the next number to report, not how many were
        // reported so far.
        for (const char* counter :
             {"level_start_count", "level_no_1_fail_count", "level_no_2_fail_count",
              "level_no_3_fail_count", "level_no_4_fail_count", "level_no_5_fail_count"}) {
            world.prefs().set_int(counter, 1);
        }
    }
    ~LevelAnalytics() override { GameManager::reset_run(); }

    template <class Report>
    void start(int level) {
        // The level has to be set before the report is added, since the report reads it when it
        // starts.
        GameManager::level_no = level;
        scene.create_object("report").add<Report>();
        world.run_frame();
    }

    // "name parameter=value" for each event sent since the last call.
    std::vector<std::string> sent() {
        std::vector<std::string> lines;
        // Taking the events also marks them as read, so a second call returns just what was sent
        // in between.
        for (const auto& event : world.service<services::Analytics>().take_unread()) {
            lines.push_back(event.name + " " + event.parameter + "=" + std::to_string(event.value));
        }
        return lines;
    }

    engine::World world;
    engine::Scene& scene = world.create_scene("1");
};

// The counter names the level that is due. Level 1 is sent and makes it 2, so another 1 and an
// early 3 are both passed over. Then 2 and 3 are sent in turn, which leaves it at 4.
TEST_F(LevelAnalytics, EachLevelsFirstStartIsReportedOnceAndInOrder) {
    start<level_Start_analytics>(1);
    EXPECT_EQ(sent(), std::vector<std::string>{"tmb_Level_Start level_number=1"});
    start<level_Start_analytics>(1);
    start<level_Start_analytics>(3);
    EXPECT_TRUE(sent().empty()) << "a replay and a level out of order";
    start<level_Start_analytics>(2);
    start<level_Start_analytics>(3);
    EXPECT_EQ(sent(), (std::vector<std::string>{"tmb_Level_Start level_number=2",
                                                "tmb_Level_Start level_number=3"}));
    EXPECT_EQ(world.prefs().get_int("level_start_count"), 4);
}

TEST_F(LevelAnalytics, LevelZeroBecomesLevelOneFirst) {
    start<level_Start_analytics>(0);
    EXPECT_EQ(GameManager::level_no, 1);
    EXPECT_EQ(sent(), std::vector<std::string>{"tmb_Level_Start level_number=1"});
}

TEST_F(LevelAnalytics, FailuresOfTheFirstFiveLevelsAreCountedPerLevel) {
    // The stored number is sent first and raised afterwards: three failures send 1, 2 and 3 and
    // leave 4 for the next.
    for (int i = 0; i < 3; ++i) start<Level_Fail_Analytics>(4);
    EXPECT_EQ(sent(), (std::vector<std::string>{"tmb_Level_no_4 _Fail_count_is=1",
                                                "tmb_Level_no_4 _Fail_count_is=2",
                                                "tmb_Level_no_4 _Fail_count_is=3"}));
    EXPECT_EQ(world.prefs().get_int("level_no_4_fail_count"), 4);
    start<Level_Fail_Analytics>(6);
    EXPECT_TRUE(sent().empty());
    EXPECT_FALSE(world.prefs().has("level_no_6_fail_count"));
    // Level 0 is inside the reported range, but no counter was stored for it, so the event carries
    // 0.
    start<Level_Fail_Analytics>(0);
    EXPECT_EQ(sent(), std::vector<std::string>{"tmb_Level_no_0 _Fail_count_is=0"});
}

// The report starts when the mission is won, a second before the scoring unlocks the next
// level, so the first completion of the highest level is reported and a replay is not.
TEST_F(LevelAnalytics, TheFirstCompletionOfTheHighestLevelIsReported) {
    world.prefs().set_int("levels_unlocked", 3);
    engine::SceneObject& hud = scene.create_object("ingamegui");
    engine::SceneObject& report = hud.add_child("level_complete_report");
    report.add<level_complete_analytics>();
    // The report is switched off before the first frame, so it does not start with the scene.
    // Winning is what switches it on, through the component on the parent.
    report.set_active(false);
    hud.add<WinReport>().report = &report;
    world.run_frame();
    EXPECT_TRUE(sent().empty());

    GameManager::level_no = 3;
    hud.send_message("game_is_ended", false);
    world.run_frame();
    EXPECT_TRUE(sent().empty()) << "a lost mission";
    hud.send_message("game_is_ended", true);
    world.run_frame();
    // The unlock is raised after the report has run, as the scoring would do it. Done before the
    // frame, level 3 would lie below the 4 unlocked and look like a replay.
    world.prefs().set_int("levels_unlocked", 4);
    EXPECT_EQ(sent(), std::vector<std::string>{"tmb_Level_Complete level_number=3"});

    start<level_complete_analytics>(2);
    EXPECT_TRUE(sent().empty()) << "a replay of a lower level";
}

TEST_F(LevelAnalytics, WithoutTheDownloaderNothingIsSentOrCounted) {
    world.find_object("ads_obj")->destroy();
    // A frame is run so that the destroyed object is gone before the first report looks for it.
    world.run_frame();
    start<level_Start_analytics>(0);
    start<Level_Fail_Analytics>(2);
    start<level_complete_analytics>(9);
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(GameManager::level_no, 9);
    // Still the starting value: a start that could not be sent must not use up its number, or that
    // level would never be reported later.
    EXPECT_EQ(world.prefs().get_int("level_start_count"), 1);
    EXPECT_EQ(world.prefs().get_int("level_no_2_fail_count"), 1);
}

}  // namespace
