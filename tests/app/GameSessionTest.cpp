/*
 * Runs whole game sessions against a real save file in a temporary folder, covering saving,
 * logging, random draws and launching. Each test declares its folder before its sessions, so the
 * sessions are destroyed first and the folder outlives them.
 */
#include "app/GameSession.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/app/AppFacts.h"
#include "engine/prefs/PreferenceStore.h"
#include "tests/app/AppTestSupport.h"

namespace app_test {
namespace {

// Returns the messages rather than a count, so a failed comparison prints what went wrong.
std::vector<std::string> error_lines(const engine::Log& log) {
    std::vector<std::string> errors;
    for (const engine::LogLine& line : log.lines()) {
        if (line.level == engine::LogLevel::error) errors.push_back(line.text);
    }
    return errors;
}

TEST(GameSessionTest, KeepsTheSaveInTheSaveFolder) {
    TempFolder folder;
    {
        // The inner block ends this session before the next one opens the same save, so the 25
        // read later has to come from the file.
        app::GameSession session({folder.path(), 1, false, {}, {}, {}}, add_console_scenes);
        session.world().prefs().set_int("total_coins", 25);
    }
    EXPECT_TRUE(std::filesystem::exists(folder.path() / "save.db"));
    app::GameSession next({folder.path(), 1, false, {}, {}, {}}, add_console_scenes);
    EXPECT_EQ(next.world().prefs().get_int("total_coins"), 25);
    EXPECT_EQ(error_lines(next.world().log()), std::vector<std::string>{});
}

TEST(GameSessionTest, WhatOpeningTheSaveSaidReachesTheWorldsLogAndItsSink) {
    TempFolder folder;
    // The temporary stream closes at the end of this statement, so the damaged bytes are written
    // before the session opens the file.
    std::ofstream(folder.path() / "save.db") << "this is not a database, just damage";
    std::vector<std::string> sunk;
    app::SessionSettings settings{folder.path(), 1, false, {}, {}, {}};
    settings.log_sink = [&](const engine::LogLine& line) { sunk.push_back(line.text); };

    app::GameSession session(settings, add_console_scenes);
    const auto errors = error_lines(session.world().log());
    ASSERT_FALSE(errors.empty());
    // Lines of every level are counted on both sides, so a sink that missed any line would fail
    // here.
    EXPECT_EQ(sunk.size(), session.world().log().lines().size());
    // The damaged save gave way to a working one.
    session.world().prefs().set_int("tut", 0);
    EXPECT_TRUE(session.world().prefs().has("tut"));
}

TEST(GameSessionTest, TheSeedDecidesTheDraws) {
    TempFolder folder;
    // Each call starts a new session on the same folder, so the save left by an earlier call must
    // not change the draws.
    auto draws = [&](std::uint64_t seed) {
        app::GameSession session({folder.path(), seed, false, {}, {}, {}}, add_console_scenes);
        std::vector<int> drawn;
        for (int i = 0; i < 5; ++i) drawn.push_back(session.world().random().range(0, 1000000));
        return drawn;
    };
    EXPECT_EQ(draws(7), draws(7));
    EXPECT_NE(draws(7), draws(8));
}

TEST(GameSessionTest, LaunchOpensTheFirstSceneOnce) {
    TempFolder folder;
    app::GameSession session({folder.path(), 1, true, {}, {}, {}}, add_console_scenes);
    EXPECT_TRUE(session.world().app().development_build());
    EXPECT_FALSE(session.launched());
    std::string why;
    ASSERT_TRUE(session.launch(why));
    EXPECT_TRUE(session.launched());
    EXPECT_EQ(session.world().active_scene().name(), "first");
    // A second launch is refused, with the reason left in why.
    EXPECT_FALSE(session.launch(why));
    EXPECT_EQ(why, "the game is already launched");
}

TEST(GameSessionTest, CannotLaunchWithoutScenes) {
    TempFolder folder;
    // The function adds nothing, which leaves the build list empty.
    app::GameSession session({folder.path(), 1, false, {}, {}, {}}, [](engine::BuildList&) {});
    std::string why;
    EXPECT_FALSE(session.launch(why));
    EXPECT_EQ(why, "the build list has no scenes");
    EXPECT_FALSE(session.launched());
}

}  // namespace
}  // namespace app_test
