// What each kind of damage to a save costs: the save of a career stopped between two safe
// moments is damaged, and the next start must keep every entry of the last safe moment (the
// last good copy) and, where the case says so, every change made since.

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "engine/prefs/PreferenceStore.h"
#include "tests/engine/prefs/PrefsTestSupport.h"

namespace engine {
namespace {

using prefs_test::error_lines;
using prefs_test::read_bytes;
using prefs_test::TempFolder;
using prefs_test::write_bytes;

using Values = std::map<std::string, std::string>;

constexpr std::size_t page_size = 4096;
// SQLite's write-ahead log: its header, then frames of a header and a page each.
constexpr std::size_t log_header = 32;
constexpr std::size_t frame_header = 24;
constexpr std::size_t frame_size = frame_header + page_size;

// The entries at the last safe moment: a few of the game's own and enough longer ones to fill
// several pages of the table.
Values at_safe_moment() {
    Values values{{"total_coins", "215"}, {"levels_unlocked", "4"}, {"PlayerConsent", "1"}};
    for (int i = 0; i < 300; ++i) {
        values["filler_" + std::to_string(i)] = "value " + std::to_string(i) + std::string(40, 'x');
    }
    return values;
}

// The moves made after it, spread over the pages.
Values since_safe_moment() {
    Values changes{{"total_coins", "300"}, {"levels_unlocked", "5"}, {"5weapon", "1"}};
    for (int i = 0; i < 300; i += 25)
        changes["filler_" + std::to_string(i)] = "changed " + std::to_string(i);
    return changes;
}

void set_all(PreferenceStore& store, const Values& values) {
    for (const auto& [key, value] : values) store.set_string(key, value);
}

// Plays the career in a child process: the safe moment's entries, a quit (which folds the log in
// and takes the last good copy), another start and the later moves; then the child is stopped
// dead. With `fold_log` the later moves are folded into the file before it stops.
void play_and_stop(const std::filesystem::path& file, bool fold_log) {
    const pid_t child = fork();
    if (child == 0) {
        Log log;
        set_all(*PreferenceStore::open_file(file, log), at_safe_moment());
        auto store = PreferenceStore::open_file(file, log);
        set_all(*store, since_safe_moment());
        if (fold_log) {
            store->wait_for_background_work();
            sqlite3* other = nullptr;
            sqlite3_open(file.c_str(), &other);
            sqlite3_busy_timeout(other, 5000);
            // The connection finds the log only once it has read from the file.
            sqlite3_exec(other, "SELECT 1 FROM sqlite_master", nullptr, nullptr, nullptr);
            int in_log = -1;
            const int folded = sqlite3_wal_checkpoint_v2(other, "main", SQLITE_CHECKPOINT_TRUNCATE,
                                                         &in_log, nullptr);
            sqlite3_close(other);
            if (folded != SQLITE_OK || in_log != 0) std::_Exit(2);
        }
        std::_Exit(error_lines(log).empty() ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

std::filesystem::path log_of(const std::filesystem::path& file) {
    return file.string() + "-wal";
}

void overwrite(const std::filesystem::path& file, std::size_t offset, std::size_t length) {
    std::string bytes = read_bytes(file);
    for (std::size_t i = 0; i < length && offset + i < bytes.size(); ++i) {
        bytes[offset + i] = static_cast<char>((i * 131 + 7) % 251);
    }
    write_bytes(file, bytes);
}

void zero_header(const std::filesystem::path& file) {
    write_bytes(file, std::string(100, '\0') + read_bytes(file).substr(100));
}

void cut_to(const std::filesystem::path& file, std::size_t size) {
    std::filesystem::resize_file(file, size);
}

std::size_t size_of(const std::filesystem::path& file) {
    return std::filesystem::file_size(file);
}

// The middle one of the file's table leaf pages (SQLite marks them with 13).
std::size_t middle_leaf_page(const std::filesystem::path& file) {
    const std::string bytes = read_bytes(file);
    std::vector<std::size_t> leaves;
    for (std::size_t page = 1; (page + 1) * page_size <= bytes.size(); ++page) {
        if (bytes[page * page_size] == 13) leaves.push_back(page);
    }
    return leaves.empty() ? 1 : leaves[leaves.size() / 2];
}

enum class Keeps { everything, the_safe_moment };

struct DamageCase {
    const char* name;
    bool fold_log;
    std::function<void(const std::filesystem::path&)> damage;
    Keeps keeps;
    // Whether the start says what happened; damage SQLite mends by itself needs no word.
    bool reported = true;
    const char* says = "";  // part of the line, where the case names one
};

class DamageTable : public ::testing::TestWithParam<DamageCase> {};

TEST_P(DamageTable, KeepsTheLastSafeMomentAndWhatIsStillReadable) {
    const DamageCase& c = GetParam();
    TempFolder folder;
    const auto file = folder / "save.db";
    play_and_stop(file, c.fold_log);
    c.damage(file);

    Log log;
    auto store = PreferenceStore::open_file(file, log);
    EXPECT_EQ(store->location(), file.string());
    EXPECT_EQ(store->warning(), "");

    const Values before = at_safe_moment();
    const Values changes = since_safe_moment();
    int lost = 0;
    for (const auto& [key, value] : before) {
        ASSERT_TRUE(store->has(key)) << key;
        const std::string now = store->get_string(key);
        const auto changed = changes.find(key);
        const bool as_changed = changed != changes.end() && now == changed->second;
        EXPECT_TRUE(now == value || as_changed) << key << " = " << now;
        if (changed != changes.end() && !as_changed) ++lost;
    }
    for (const auto& [key, value] : changes) {
        if (!before.contains(key) && store->get_string(key) != value) ++lost;
    }
    EXPECT_EQ(store->entries().size(), before.size() + 1 - (store->has("5weapon") ? 0 : 1));
    if (c.keeps == Keeps::everything) {
        EXPECT_EQ(lost, 0);
    }
    std::cout << "[ damage ] " << c.name << ": lost " << lost << " of " << changes.size()
              << " changes made since the last safe moment\n";
    const std::vector<std::string> errors = error_lines(log);
    ASSERT_EQ(errors.size(), c.reported ? 1u : 0u) << testing::PrintToString(errors);
    if (c.reported) {
        EXPECT_TRUE(errors[0].find(" is damaged (") != std::string::npos ||
                    errors[0].find(" is missing; restored the last good copy") != std::string::npos)
            << errors[0];
        EXPECT_NE(errors[0].find(c.says), std::string::npos) << errors[0];
    }

    // What was recovered is the save from now on, and the new last good copy.
    const std::size_t recovered = store->entries().size();
    const std::string coins = store->get_string("total_coins");
    store.reset();
    Log next_log;
    auto next = PreferenceStore::open_file(file, next_log);
    EXPECT_EQ(error_lines(next_log), std::vector<std::string>{});
    EXPECT_EQ(next->entries().size(), recovered);
    EXPECT_EQ(next->get_string("total_coins"), coins);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DamageTable,
    ::testing::Values(
        DamageCase{"header_zeroed", true, zero_header, Keeps::everything},
        DamageCase{"header_zeroed_with_log", false, zero_header, Keeps::everything},
        DamageCase{"header_garbage", true, [](const auto& f) { overwrite(f, 0, 100); },
                   Keeps::everything},
        DamageCase{"table_page_garbage", true,
                   [](const auto& f) { overwrite(f, middle_leaf_page(f) * page_size, page_size); },
                   Keeps::the_safe_moment},
        DamageCase{"cut_to_half", true,
                   [](const auto& f) { cut_to(f, size_of(f) / 2 / page_size * page_size); },
                   Keeps::the_safe_moment},
        DamageCase{"cut_to_one_page", true, [](const auto& f) { cut_to(f, page_size); },
                   Keeps::the_safe_moment},
        DamageCase{"cut_to_nothing", true, [](const auto& f) { cut_to(f, 0); },
                   Keeps::the_safe_moment},
        DamageCase{"cut_to_nothing_with_log", false, [](const auto& f) { cut_to(f, 0); },
                   Keeps::the_safe_moment},
        DamageCase{"whole_file_garbage", true, [](const auto& f) { overwrite(f, 0, size_of(f)); },
                   Keeps::the_safe_moment},
        DamageCase{"file_gone", true, [](const auto& f) { std::filesystem::remove(f); },
                   Keeps::the_safe_moment},
        DamageCase{"log_garbage", false,
                   [](const auto& f) { overwrite(log_of(f), 0, size_of(log_of(f))); },
                   Keeps::the_safe_moment},
        DamageCase{"log_cut_short", false,
                   [](const auto& f) { cut_to(log_of(f), size_of(log_of(f)) / 2); },
                   Keeps::the_safe_moment, true, "committed frames damaged or cut off"},
        DamageCase{"log_frame_body_garbage", false,
                   [](const auto& f) {
                       overwrite(log_of(f), log_header + frame_size * 2 + frame_header + 100, 64);
                   },
                   Keeps::the_safe_moment, true, "committed frames damaged or cut off"},
        DamageCase{"log_index_garbage", false,
                   [](const auto& f) { overwrite(f.string() + "-shm", 0, 32768); },
                   Keeps::everything, false}),
    prefs_test::case_name<DamageCase>);

}  // namespace
}  // namespace engine
