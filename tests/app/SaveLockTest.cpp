#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "app/Console.h"
#include "app/GameSession.h"
#include "app/Program.h"
#include "services/Analytics.h"
#include "tests/app/AppTestSupport.h"

namespace app_test {
namespace {

// Which copy wins depends on timing, so the race is repeated to meet more than one order of
// events.
constexpr int trials = 20;

app::SessionSettings settings_for(const std::filesystem::path& folder,
                                  bool without_saving = false) {
    app::SessionSettings settings;
    settings.save_dir = folder;
    settings.seed = 1;
    settings.without_saving = without_saving;
    return settings;
}

// 'p' when the session plays on the save, 'r' when it was refused as it must be (the save in
// use, said plainly, nothing on disk), '?' for anything else.
char outcome_of(const app::GameSession& session) {
    // The cast is there to reach world() through a const session; the store is only read.
    const engine::PreferenceStore& store = const_cast<app::GameSession&>(session).world().prefs();
    if (session.refusal().empty()) {
        return store.mode() == engine::SaveMode::on_disk && store.warning().empty() ? 'p' : '?';
    }
    const bool said_so =
        session.refusal().find("is in use by another copy of the game") != std::string::npos &&
        store.mode() == engine::SaveMode::in_memory && !store.warning().empty();
    return said_so ? 'r' : '?';
}

// Owns both descriptors and closes them, so it must not be copied, or they would be closed twice.
// After a fork each process has descriptors of its own, and closing them in one leaves the other's
// open.
struct Pipe {
    Pipe() {
        if (pipe(ends) != 0) std::abort();
    }
    ~Pipe() {
        close(ends[0]);
        close(ends[1]);
    }
    // The bytes carry no meaning; their number does, as each waiting child takes one.
    void send(int count) const {
        const std::string bytes(static_cast<std::size_t>(count), 'x');
        if (write(ends[1], bytes.data(), bytes.size()) != count) std::abort();
    }
    // Blocks until count bytes are in, because read may return fewer than asked: two children
    // writing one byte each can arrive as 1 and 1. A read that fails or gives 0 ends the loop, and
    // the caller sees a shorter string.
    std::string receive(int count) const {
        std::string bytes(static_cast<std::size_t>(count), '\0');
        std::size_t got = 0;
        while (got < bytes.size()) {
            const ssize_t read_now = read(ends[0], bytes.data() + got, bytes.size() - got);
            if (read_now <= 0) break;
            got += static_cast<std::size_t>(read_now);
        }
        bytes.resize(got);
        return bytes;
    }
    int ends[2];
};

// Two copies started together on a new save folder, each holding on until both have started:
// one plays on the save, the other is told plainly that the save is in use and keeps off it.
TEST(SaveLockTest, OfTwoCopiesStartedTogetherOnePlaysAndTheOtherIsRefused) {
    for (int trial = 0; trial < trials; ++trial) {
        TempFolder folder;
        // This folder does not exist yet, so the copies also race to create it.
        const auto saves = folder.path() / "new";
        // Made before the forks so that both children inherit them, and anew for each trial so
        // that no byte is left over from the last one.
        Pipe start, told, finish;
        std::vector<pid_t> children;
        for (int copy = 0; copy < 2; ++copy) {
            const pid_t child = fork();
            if (child == 0) {
                // Holds the child until its sibling has been forked too, so that neither gets a
                // head start.
                if (start.receive(1).size() != 1) std::_Exit(2);
                {
                    app::GameSession session(settings_for(saves), add_console_scenes);
                    const std::string outcome(1, outcome_of(session));
                    if (write(told.ends[1], outcome.data(), 1) != 1) std::_Exit(2);
                    // Keeps the session open until the parent has both answers. Without this wait
                    // the first copy could free the save before the second tried it, and both
                    // would report 'p'.
                    finish.receive(1);
                }
                // Ends the child here, before it can go on with the parent's loop or run the
                // parent's exit handlers. The block above has already destroyed the session, which
                // _Exit would not do.
                std::_Exit(0);
            }
            children.push_back(child);
        }
        start.send(2);
        // The children answer in either order, which is why the string is sorted before it is
        // compared: "rp" becomes "pr", while two winners would give "pp".
        std::string outcomes = told.receive(2);
        finish.send(2);
        for (const pid_t child : children) {
            int status = 0;
            waitpid(child, &status, 0);
            // A crash fails the first half of this condition, and a child whose pipe failed
            // reports 2.
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        }
        std::sort(outcomes.begin(), outcomes.end());
        EXPECT_EQ(outcomes, "pr") << "trial " << trial;
    }
}

// The executable says so and stops with its own exit code; asked to, it plays without saving.
TEST(SaveLockTest, ASecondCopyStopsOrPlaysWithoutSavingWhenAsked) {
    TempFolder folder;
    // Lives to the end of the test, so both program runs below meet a save that is in use.
    app::GameSession holder(settings_for(folder.path()), add_console_scenes);
    ASSERT_TRUE(holder.refusal().empty());
    ASSERT_TRUE(holder.world().prefs().set_int("total_coins", 215));

    // A named string, because the argument views below point into it for both runs.
    const std::string dir = folder.path().string();
    std::istringstream in("pref get total_coins\n");
    std::ostringstream out, err;
    const std::vector<std::string_view> refused = {"--console", "--save-dir", dir};
    EXPECT_EQ(app::run_program(refused, {in, out, err}, "test", add_console_scenes), 3);
    // Nothing was printed, so the refusal came before the console read its first command.
    EXPECT_EQ(out.str(), "");
    // The holder lives in this very process, so the message must carry the test's own process
    // number.
    EXPECT_EQ(err.str(), "tamberlo: the save in " + dir +
                             " is in use by another copy of the game (process " +
                             std::to_string(getpid()) +
                             "); close it first, or start this one with --without-saving to "
                             "play without saving\n");

    // Reads the saved 215 first, which shows that a run without saving still starts from the
    // stored values. The commands after the failing pref set still answer, but that error turns
    // the exit code into 1.
    std::istringstream script(
        "expect-error playing without saving\npref get total_coins\npref set int total_coins 5\n"
        "launch\nframes 1\ntext save_notice_text\n");
    std::ostringstream played, complaints;
    const std::vector<std::string_view> unsaved = {"--console", "--save-dir", dir,
                                                   "--without-saving"};
    EXPECT_EQ(app::run_program(unsaved, {script, played, complaints}, "test", add_console_scenes),
              1);
    EXPECT_EQ(lines_of(played.str()),
              (std::vector<std::string>{
                  "ok", "int 215",
                  "error: total_coins was not saved, it holds for this run only (this run keeps "
                  "no save)",
                  "ok", "ok", "\"progress will not be saved: playing without saving\""}));
    // The 5 set by the other run stayed with that run.
    EXPECT_EQ(holder.world().prefs().get_int("total_coins"), 215);
}

// The copy that plays without saving keeps its events to itself: the holder rewrites its queue
// from what it holds, so anything another copy wrote there would be lost, and the other copy
// would deliver the holder's events a second time.
TEST(SaveLockTest, ACopyWithoutSavingLeavesTheHoldersAnalyticsQueueAlone) {
    TempFolder folder;
    app::GameSession holder(settings_for(folder.path()), add_console_scenes);
    auto& held = holder.world().service<services::Analytics>();
    held.send_custom_event("tmb_Level_Start", "level_number", 1);
    const auto queue = folder.path() / "analytics_queue.jsonl";
    const auto lines_in_queue = [&queue] {
        std::ifstream in(queue);
        std::string text((std::istreambuf_iterator<char>(in)), {});
        return lines_of(text).size();
    };
    ASSERT_EQ(lines_in_queue(), 1u);

    app::GameSession unsaved(settings_for(folder.path(), true), add_console_scenes);
    auto& apart = unsaved.world().service<services::Analytics>();
    EXPECT_EQ(apart.waiting_count(), 0u);
    for (int i = 0; i < 16; ++i) apart.send_custom_event("tmb_For_Vantix", "_Ad_count", i);
    EXPECT_EQ(apart.waiting_count(), 16u);
    EXPECT_EQ(lines_in_queue(), 1u);
    EXPECT_EQ(held.waiting_count(), 1u);
}

}  // namespace
}  // namespace app_test
