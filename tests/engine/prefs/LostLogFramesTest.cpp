// Which write-ahead logs lost committed changes: only a log that now holds fewer whole frames
// than its index says were committed; not one torn by a kill in the middle of a write.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "engine/prefs/LostLogFrames.h"
#include "engine/prefs/PreferenceStore.h"
#include "tests/engine/prefs/PrefsTestSupport.h"

namespace engine {
namespace {

using prefs_test::read_bytes;
using prefs_test::TempFolder;

constexpr std::size_t frame_size = 24 + 4096;

struct LeftBehind {
    std::string log;
    std::string index;
};

// A game that set ten entries, one commit each, and was stopped dead: its log and its index.
LeftBehind log_of_a_stopped_game(const TempFolder& folder) {
    const auto file = folder / "save.db";
    const pid_t child = fork();
    if (child == 0) {
        Log log;
        auto store = PreferenceStore::open_file(file, log);
        for (int i = 0; i < 10; ++i) store->set_int("key_" + std::to_string(i), i);
        std::_Exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    return {read_bytes(file.string() + "-wal"), read_bytes(file.string() + "-shm")};
}

TEST(LostLogFramesTest, OnlyCommittedFramesThatAreGoneCount) {
    TempFolder folder;
    const LeftBehind left = log_of_a_stopped_game(folder);
    ASSERT_GT(left.log.size(), 10 * frame_size);
    const std::string& log = left.log;
    std::string other_generation = left.index;
    other_generation[32] ^= 1;  // its salt, with the checksum left as it was: not a sound index

    const struct {
        const char* name;
        std::string log;
        std::string index;
        bool lost;
    } cases[] = {
        {"whole", log, left.index, false},
        {"torn_last_write", log + log.substr(32, frame_size / 2), left.index, false},
        {"uncommitted_frame_after_the_last_commit", log + log.substr(32, frame_size), left.index,
         false},
        {"last_frame_cut", log.substr(0, log.size() - frame_size), left.index, true},
        {"half_the_last_frame_cut", log.substr(0, log.size() - frame_size / 2), left.index, true},
        {"third_frame_garbage",
         log.substr(0, 32 + 2 * frame_size + 500) + std::string(8, 'x') +
             log.substr(32 + 2 * frame_size + 508),
         left.index, true},
        {"no_log", "", left.index, false},
        {"unsound_index", log.substr(0, 32), other_generation, false},
        {"no_index", log.substr(0, 32), "", false},
    };
    for (const auto& c : cases) {
        const std::optional<std::string> lost = lost_log_frames(c.log, c.index);
        EXPECT_EQ(lost.has_value(), c.lost) << c.name;
        if (lost) {
            EXPECT_TRUE(lost->starts_with("its write-ahead log holds ")) << *lost;
        }
    }
}

// While another process is connected, the log and its index are live and SQLite takes them as
// they stand: nothing is lost, whatever a reading half-way through a write would make of them.
TEST(LostLogFramesTest, ALogInUseElsewhereTellsNothing) {
    TempFolder folder;
    const auto file = folder / "save.db";
    int ready[2];
    int stop[2];
    ASSERT_EQ(pipe(ready), 0);
    ASSERT_EQ(pipe(stop), 0);
    const pid_t child = fork();
    if (child == 0) {
        Log log;
        auto store = PreferenceStore::open_file(file, log);
        for (int i = 0; i < 10; ++i) store->set_int("key_" + std::to_string(i), i);
        char signal = 1;
        if (write(ready[1], &signal, 1) != 1 || read(stop[0], &signal, 1) != 1) std::_Exit(1);
        std::_Exit(0);
    }
    char signal = 0;
    ASSERT_EQ(read(ready[0], &signal, 1), 1);
    const std::string log = read_bytes(file.string() + "-wal");
    std::filesystem::resize_file(file.string() + "-wal", log.size() - frame_size);
    EXPECT_EQ(lost_log_frames(file), std::nullopt);

    ASSERT_EQ(write(stop[1], &signal, 1), 1);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(lost_log_frames(file).has_value());
}

}  // namespace
}  // namespace engine
