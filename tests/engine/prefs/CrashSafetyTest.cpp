/*
 * Kills a process while it writes preferences and checks that no acknowledged value is lost. A
 * forked child sets values in the file and sends one byte through a pipe after each; the parent
 * counts the bytes, kills the child, then opens the file itself and reads the values back. The
 * rounds share one file, so later rounds also recheck what earlier ones wrote.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/prefs/PreferenceStore.h"
#include "tests/engine/prefs/PrefsTestSupport.h"

namespace engine {
namespace {

using prefs_test::error_lines;
using prefs_test::TempFolder;

constexpr int kRounds = 3;
constexpr int kAcknowledgedPerRound = 150;

// The round is part of the key, so a later round does not overwrite the values of an earlier one.
std::string key_of(int round, int index) {
    return "r" + std::to_string(round) + "_" + std::to_string(index);
}

// The child sets values one after another, with every type, and acknowledges each set once it
// has returned; it never stops by itself.
[[noreturn]] void keep_setting(const std::filesystem::path& file, int round, int ack_pipe) {
    Log log;
    auto store = PreferenceStore::open_file(file, log);
    for (int index = 0;; ++index) {
        const std::string key = key_of(round, index);
        switch (index % 3) {
            case 0:
                store->set_int(key, index);
                break;
            case 1:
                // A quarter is exact in binary, so the value can be compared for equality after it
                // is read back.
                store->set_float(key, static_cast<float>(index) + 0.25f);
                break;
            default:
                store->set_string(key, "value " + std::to_string(index));
                break;
        }
        // Written after the value and before the acknowledgement. A kill in between leaves at
        // worst a value that "last_" does not mention, not a "last_" that names a missing value.
        store->set_int("last_" + std::to_string(round), index);
        const char ack = 1;
        if (write(ack_pipe, &ack, 1) != 1) std::_Exit(2);
    }
}

// Starts the child, reads the acknowledgements, kills the child mid-stride; returns how many
// sets were acknowledged.
int run_and_kill(const std::filesystem::path& file, int round) {
    int pipe_ends[2];
    // The -1 cannot match the count the caller asserts, so the round fails there.
    if (pipe(pipe_ends) != 0) return -1;
    const pid_t child = fork();
    if (child == 0) {
        close(pipe_ends[0]);
        keep_setting(file, round, pipe_ends[1]);
    }
    // While the parent held this end open, read() would not report the end of the pipe if the
    // child died early, and the loop would hang.
    close(pipe_ends[1]);
    int acknowledged = 0;
    char ack;
    while (acknowledged < kAcknowledgedPerRound) {
        const ssize_t got = read(pipe_ends[0], &ack, 1);
        if (got == 1) ++acknowledged;
        // An interrupted read is tried again; a closed pipe or another error ends the count early.
        if (got == 0 || (got < 0 && errno != EINTR)) break;
    }
    // SIGKILL cannot be caught, so the child gets no chance to flush or close its store.
    kill(child, SIGKILL);
    int status = 0;
    // Waits until the child is really gone, so the caller does not open the file beside a living
    // writer.
    waitpid(child, &status, 0);
    close(pipe_ends[0]);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "child status " << status;
    return acknowledged;
}

void expect_value(const PreferenceStore& store, int round, int index) {
    const std::string key = key_of(round, index);
    // A failed ASSERT leaves just this function; the caller goes on with the next index.
    ASSERT_TRUE(store.has(key)) << key;
    switch (index % 3) {
        case 0:
            EXPECT_EQ(store.get_int(key, -1), index) << key;
            break;
        case 1:
            EXPECT_EQ(store.get_float(key), static_cast<float>(index) + 0.25f) << key;
            break;
        default:
            EXPECT_EQ(store.get_string(key), "value " + std::to_string(index)) << key;
            break;
    }
}

// Every set that returned survives the process being killed the next instant; each round starts
// from the file the previous kill left behind.
TEST(CrashSafetyTest, EveryAcknowledgedSetSurvivesSigkill) {
    TempFolder folder;
    const auto file = folder / "save.db";
    for (int round = 0; round < kRounds; ++round) {
        const int acknowledged = run_and_kill(file, round);
        ASSERT_EQ(acknowledged, kAcknowledgedPerRound) << "round " << round;

        Log log;
        auto store = PreferenceStore::open_file(file, log);
        EXPECT_EQ(error_lines(log), std::vector<std::string>{}) << "round " << round;
        for (int earlier = 0; earlier <= round; ++earlier) {
            const int last = store->get_int("last_" + std::to_string(earlier), -1);
            // The 150 acknowledgements cover indices 0 to 149. The child may have run ahead before
            // the kill, so the last index can be higher.
            EXPECT_GE(last, kAcknowledgedPerRound - 1) << "round " << earlier;
            for (int index = 0; index <= last; ++index) expect_value(*store, earlier, index);
        }
        EXPECT_EQ(store->location(), file.string());
    }
}

}  // namespace
}  // namespace engine
