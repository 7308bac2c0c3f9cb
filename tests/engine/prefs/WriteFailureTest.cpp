#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/resource.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "engine/prefs/PreferenceStore.h"
#include "tests/engine/prefs/PrefsTestSupport.h"

namespace engine {
namespace {

using prefs_test::error_lines;
using prefs_test::error_with;
using prefs_test::TempFolder;

// One change the game makes while the file refuses writes, and what it must still see.
struct RefusedWriteCase {
    const char* name;
    // Answers whether the change reached the file.
    std::function<bool(PreferenceStore&)> change;
    std::function<void(const PreferenceStore&)> check;
    std::vector<std::string> error;  // pieces of the error line
};

class RefusedWriteTest : public ::testing::TestWithParam<RefusedWriteCase> {};

// Another connection holds the write lock for longer than the store waits: the write fails at
// run time, as on a file that has turned read-only or a disk that is full. The change is kept in
// memory, said to be unsaved, and written at the next safe moment once the file takes it.
TEST_P(RefusedWriteTest, KeepsTheChangeAndWritesItAtTheNextSafeMoment) {
    TempFolder folder;
    const auto file = folder / "save.db";
    Log log;
    auto store = PreferenceStore::open_file(file, log);
    store->set_int("total_coins", 10);

    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    EXPECT_FALSE(GetParam().change(*store));
    GetParam().check(*store);
    EXPECT_NE(error_with(log, GetParam().error), "") << testing::PrintToString(error_lines(log));
    EXPECT_EQ(store->last_failure(), "database is locked");
    EXPECT_EQ(store->warning(),
              "progress is not being saved: 1 change could not be written (database is locked)");
    store->mark_safe_moment();  // still locked: still unsaved
    EXPECT_NE(store->warning(), "");
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);

    log.clear();
    store->mark_safe_moment();
    EXPECT_EQ(store->warning(), "");
    EXPECT_TRUE(store->set_int("levels_unlocked", 2));
    EXPECT_EQ(error_lines(log), std::vector<std::string>{});
    store.reset();
    store = PreferenceStore::open_file(file, log);
    GetParam().check(*store);
    EXPECT_EQ(store->get_int("levels_unlocked"), 2);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedWriteTest,
    ::testing::Values(
        RefusedWriteCase{
            "set_int",
            [](PreferenceStore& store) { return store.set_int("total_coins", 5); },
            [](const PreferenceStore& store) { EXPECT_EQ(store.get_int("total_coins"), 5); },
            {"could not save 'total_coins' to ", "database is locked"}},
        RefusedWriteCase{
            "set_float",
            [](PreferenceStore& store) { return store.set_float("music_value", 0.3f); },
            [](const PreferenceStore& store) { EXPECT_EQ(store.get_float("music_value"), 0.3f); },
            {"could not save 'music_value' to ", "database is locked"}},
        RefusedWriteCase{
            "set_string",
            [](PreferenceStore& store) { return store.set_string("Music", "yes"); },
            [](const PreferenceStore& store) { EXPECT_EQ(store.get_string("Music"), "yes"); },
            {"could not save 'Music' to ", "database is locked"}},
        RefusedWriteCase{
            "clear",
            [](PreferenceStore& store) { return store.clear(); },
            [](const PreferenceStore& store) { EXPECT_FALSE(store.has("total_coins")); },
            {"could not clear ", "database is locked"}}),
    prefs_test::case_name<RefusedWriteCase>);

// Runs in a child process, since the file size limit would hit the test runner's own files too.
// Exits 0 when every check held; otherwise prints what failed.
[[noreturn]] void write_with_a_full_disk(const std::filesystem::path& file) {
    Log log;
    auto store = PreferenceStore::open_file(file, log);
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    const rlimit no_growth{0, limit.rlim_max};
    setrlimit(RLIMIT_FSIZE, &no_growth);
    const bool saved = store->set_int("total_coins", 5);
    setrlimit(RLIMIT_FSIZE, &limit);  // the test runner reads what this process prints from a file
    bool ok = store->get_int("total_coins") == 5 && !saved;
    if (!ok) std::fprintf(stderr, "the value was not kept in memory, or said to be saved\n");
    if (error_with(log, {"could not save 'total_coins' to " + file.string() + ": "}).empty()) {
        ok = false;
        std::fprintf(stderr, "no error line naming the key\n");
    }
    for (const std::string& line : error_lines(log)) std::fprintf(stderr, "%s\n", line.c_str());
    std::_Exit(ok ? 0 : 1);
}

TEST(FullDiskTest, KeepsTheValueInMemoryAndLogsTheKey) {
    TempFolder folder;
    const auto file = folder / "save.db";
    {
        Log log;
        PreferenceStore::open_file(file, log)->set_int("total_coins", 10);
    }
    EXPECT_EXIT(write_with_a_full_disk(file), ::testing::ExitedWithCode(0),
                "could not save .total_coins. to ");
    Log log;
    EXPECT_EQ(PreferenceStore::open_file(file, log)->get_int("total_coins"), 10);
}

// The disk fills up while the last good copy is written (a file may not grow past 6000 bytes,
// the middle of its second page): the line says what went wrong.
[[noreturn]] void take_a_copy_on_a_full_disk(const std::filesystem::path& file) {
    Log log;
    auto store = PreferenceStore::open_file(file, log);
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    const rlimit nearly_full{6000, limit.rlim_max};
    setrlimit(RLIMIT_FSIZE, &nearly_full);
    store->mark_safe_moment();
    store->wait_for_background_work();
    setrlimit(RLIMIT_FSIZE, &limit);
    const std::string line = error_with(log, {"could not take the last good copy "});
    std::fprintf(stderr, "%s\n", line.c_str());
    std::_Exit(line.empty() ? 1 : 0);
}

TEST(FullDiskTest, ALastGoodCopyThatCannotBeWrittenSaysWhy) {
    TempFolder folder;
    const auto file = folder / "save.db";
    {
        Log log;
        auto store = PreferenceStore::open_file(file, log);
        for (int i = 0; i < 200; ++i) store->set_string("filler_" + std::to_string(i), "value");
    }
    EXPECT_EXIT(take_a_copy_on_a_full_disk(file), ::testing::ExitedWithCode(0),
                "could not take the last good copy .*: (database or disk is full|disk I/O error)");
}

}  // namespace
}  // namespace engine
