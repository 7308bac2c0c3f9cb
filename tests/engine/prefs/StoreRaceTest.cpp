#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/prefs/PreferenceStore.h"
#include "tests/engine/prefs/PrefsTestSupport.h"

namespace engine {
namespace {

using prefs_test::TempFolder;

constexpr int trials = 20;

std::size_t log_errors(const Log& log) {
    return prefs_test::error_lines(log).size();
}
constexpr int openers = 2;

// Each child waits for the start signal, opens the store and writes one value; it exits 0 when
// the store was the file and the value reached it.
[[noreturn]] void open_and_write(const std::filesystem::path& file, int start_pipe, int index) {
    char go = 0;
    if (read(start_pipe, &go, 1) != 1) std::_Exit(3);
    Log log;
    auto store = PreferenceStore::open_file(file, log);
    const bool on_file = store->location() == file.string() && store->mode() == SaveMode::on_disk;
    const bool saved = store->set_int("opener_" + std::to_string(index), index);
    store.reset();
    std::_Exit(on_file && saved && log_errors(log) == 0 ? 0 : 1);
}

// Two first starts on a new folder at the same instant (the game's own lock keeps a second copy
// out, but the store must not lean on it): the table is made in one transaction, so neither
// ends on an in-memory store, neither logs an error, and what each wrote is in the file.
TEST(StoreRaceTest, TwoFirstStartsBothEndOnTheFile) {
    for (int trial = 0; trial < trials; ++trial) {
        TempFolder folder;
        const auto file = folder / "save.db";
        int start[2];
        ASSERT_EQ(pipe(start), 0);
        std::vector<pid_t> children;
        for (int index = 0; index < openers; ++index) {
            const pid_t child = fork();
            if (child == 0) {
                close(start[1]);
                open_and_write(file, start[0], index);
            }
            children.push_back(child);
        }
        close(start[0]);
        const char go[openers] = {1, 1};
        ASSERT_EQ(write(start[1], go, openers), openers);
        close(start[1]);
        for (const pid_t child : children) {
            int status = 0;
            waitpid(child, &status, 0);
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "trial " << trial;
        }
        Log log;
        auto store = PreferenceStore::open_file(file, log);
        for (int index = 0; index < openers; ++index) {
            EXPECT_EQ(store->get_int("opener_" + std::to_string(index), -1), index)
                << "trial " << trial;
        }
    }
}

}  // namespace
}  // namespace engine
