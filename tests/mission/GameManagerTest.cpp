/*
 * Checks how a mission's end reaches the HUD and the voice player. The direct route, CallGameWon()
 * and CallGameFail(), reports at once and plays no line; the other, used by game_won_called() and
 * game_lost_called(), plays its line at once and delivers the result after a delay in scaled time.
 * Most tests use a recording HUD that keeps each result in order, while one uses the real HUD to
 * see which result stands. Delayed results appear only when frames are run.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Reflection.h"
#include "mission/EnemyWaveSystem.h"
#include "mission/GameManager.h"
#include "mission/InGameGUI.h"
#include "tests/mission/MissionTestSupport.h"

namespace {

// The outcome controller beside a recording HUD, with a voice-line player in the scene.
class Outcome : public ::testing::Test {
protected:
    Outcome() {
        engine::reset_run_statics();
        auto& hud_object = scene.create_object("ingamegui");
        hud_object.set_tag("ingamegui");
        manager = &hud_object.add<GameManager>();
        hud = &hud_object.add<HudRecorder>();
        auto& voice_object = scene.create_object("radio");
        voice_object.set_tag("interactive_sound");
        voice = &voice_object.add<VoiceRecorder>();
    }

    // Assumes sixty frames a second. Adding 0.5 rounds to the nearest frame, so 0.35 seconds gives
    // 21 frames even if the float product falls just below 21.
    void run_seconds(float seconds) {
        const int frames = static_cast<int>(seconds * 60.0f + 0.5f);
        for (int i = 0; i < frames; ++i) world.run_frame();
    }

    engine::World world;
    engine::Scene& scene = world.create_scene("1");
    GameManager* manager = nullptr;
    HudRecorder* hud = nullptr;
    VoiceRecorder* voice = nullptr;
};

TEST_F(Outcome, TheClockRunningOutOnSeveralFramesEndsTheMissionOnce) {
    for (int frame = 0; frame < 5; ++frame) {
        manager->game_lost_called();
        world.run_frame();
    }
    // Runs well past the delay, so a second result queued by one of the repeated calls would have
    // arrived and been recorded.
    run_seconds(1.0f);
    EXPECT_EQ(hud->results, std::vector<bool>{false});
    EXPECT_EQ(voice->lines, std::vector<std::string>{"play_generic_mission_fail"});
    EXPECT_TRUE(manager->is_game_ended());
}

TEST_F(Outcome, TheResultArrivesAfterFourTenthsOfScaledSecondsAndTheLineAtOnce) {
    manager->game_won_called();
    EXPECT_EQ(voice->lines, std::vector<std::string>{"play_mission_accomplished"});
    // With the scale at 0 the two seconds of frames add nothing to the delay. Back at 1, 0.35
    // seconds is still short of 0.4, and a further 0.1 makes 0.45.
    world.clock().set_time_scale(0.0f);
    run_seconds(2.0f);
    EXPECT_TRUE(hud->results.empty()) << "the delay runs on scaled time";
    world.clock().set_time_scale(1.0f);
    run_seconds(0.35f);
    EXPECT_TRUE(hud->results.empty());
    run_seconds(0.1f);
    EXPECT_EQ(hud->results, std::vector<bool>{true});
}

struct EndingCase {
    const char* name;
    std::function<void(GameManager&)> end;
    bool won;
};

class DirectEnding : public Outcome, public ::testing::WithParamInterface<EndingCase> {};

TEST_P(DirectEnding, ReachesTheHudAtOnceWithoutAVoiceLineOrTheEndFlag) {
    GetParam().end(*manager);
    EXPECT_EQ(hud->results, std::vector<bool>{GetParam().won});
    EXPECT_TRUE(voice->lines.empty());
    EXPECT_FALSE(manager->game_end_called) << "the item store still sees a running mission";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DirectEnding,
    ::testing::Values(EndingCase{"LastWaveWipedOut", [](GameManager& m) { m.CallGameWon(); }, true},
                      EndingCase{"PlayerKilled", [](GameManager& m) { m.CallGameFail(); }, false}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(Outcome, DeathAndLastKillInOneFrameReportTheDeathFirst) {
    manager->CallGameFail();
    manager->CallGameWon();
    ASSERT_FALSE(hud->results.empty());
    // Only the first entry is checked, because the recorder may also receive the later win.
    // Keeping the first result is the HUD's part, which the next test covers.
    EXPECT_FALSE(hud->results.front());
}

TEST(OutcomeWithHud, EveryWayOfEndingInOneMissionLeavesTheHudWithTheFirstResult) {
    engine::reset_run_statics();
    engine::World world;
    auto& hud_object = world.create_scene("1").create_object("ingamegui");
    auto& manager = hud_object.add<GameManager>();
    auto& hud = hud_object.add<InGameGUI>();
    manager.CallGameFail();
    manager.CallGameWon();
    manager.game_lost_called();
    // Thirty frames are half a second, longer than the 0.4 second delay, so the result of
    // game_lost_called() has also had time to arrive. The win is the one call that could overturn
    // the loss.
    for (int frame = 0; frame < 30; ++frame) world.run_frame();
    EXPECT_TRUE(hud.is_game_ended);
    EXPECT_FALSE(hud.game_status);
}

TEST_F(Outcome, ThePlayersDeathBringsBackTheWavesHiddenEnemies) {
    auto& wave_object = scene.create_object("wavesystem");
    auto& waves = wave_object.add<EnemyWaveSystem>();
    auto& enemy = scene.create_object("enemy");
    enemy.set_active(false);
    // The hidden enemy goes straight into the list, so the test needs no start points or level
    // tables.
    waves.EnemySpawned = {&enemy};
    manager->WaveSystem = &waves;
    manager->CallGameFail();
    EXPECT_TRUE(enemy.active_self());
}

TEST_F(Outcome, WithoutAVoicePlayerTheResultIsStillDelivered) {
    // Destroyed before the ending, so there is no one to play the line when player_dead() is
    // called; the delayed result must not depend on it.
    voice->object().destroy();
    manager->player_dead();
    run_seconds(0.5f);
    EXPECT_EQ(hud->results, std::vector<bool>{false});
}

TEST_F(Outcome, AHeadShotCountsAndPlaysItsLine) {
    manager->object().send_message("head_shot", {}, engine::Delivery::receiver_required);
    EXPECT_EQ(GameManager::head_shot_count, 1);
    EXPECT_EQ(voice->lines, std::vector<std::string>{"play_head_shot"});
}

TEST_F(Outcome, TheMissionCountersStartAtZeroAndTheLevelIsKept) {
    EXPECT_EQ(GameManager::level_no, 1) << "a fresh run plays level 1";
    GameManager::level_no = 12;
    GameManager::soldier_killed = 7;
    GameManager::head_shot_count = 2;
    // The counters are cleared when the first frame runs, after the values above were set. The
    // level is left alone because it says which mission to play.
    world.run_frame();
    EXPECT_EQ(GameManager::soldier_killed, 0);
    EXPECT_EQ(GameManager::head_shot_count, 0);
    EXPECT_EQ(GameManager::level_no, 12);
}

}  // namespace
