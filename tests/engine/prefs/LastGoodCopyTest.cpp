#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/prefs/PreferenceStore.h"
#include "tests/engine/prefs/PrefsTestSupport.h"

namespace engine {
namespace {

using prefs_test::error_lines;
using prefs_test::files_starting_with;
using prefs_test::store_after_a_safe_moment;
using prefs_test::stored_rows;
using prefs_test::TempFolder;
using prefs_test::write_bytes;

// The copy holds what the save held at the safe moment, and nothing set after it.
TEST(LastGoodCopyTest, HoldsTheSaveAsItWasAtTheLastSafeMoment) {
    TempFolder folder;
    const auto file = folder / "save.db";
    Log log;
    auto store = store_after_a_safe_moment(file, log);
    store->set_int("total_coins", 300);

    const auto copy = file.string() + ".last-good";
    EXPECT_EQ(stored_rows(copy),
              (std::vector<std::string>{"Music|string|text", "total_coins|int|integer"}));
    Log copy_log;
    auto copied = PreferenceStore::open_file(copy, copy_log);
    EXPECT_EQ(copied->get_int("total_coins"), 215);
    EXPECT_EQ(error_lines(log), std::vector<std::string>{});
}

// A copy stopped half way is left under a name of its own; once its process is gone, the next
// copy clears it away.
TEST(LastGoodCopyTest, UnfinishedCopiesOfStoppedProcessesAreCleared) {
    TempFolder folder;
    const auto file = folder / "save.db";
    const std::string abandoned = file.string() + ".last-good-new-2147483646";
    write_bytes(abandoned, "half a copy");
    write_bytes(abandoned + "-journal", "its journal");
    Log log;
    auto store = PreferenceStore::open_file(file, log);
    store->set_int("total_coins", 10);
    store->mark_safe_moment();
    store->wait_for_background_work();
    EXPECT_EQ(files_starting_with(folder.path(), "save.db.last-good"),
              (std::vector<std::filesystem::path>{file.string() + ".last-good"}));
    EXPECT_EQ(error_lines(log), std::vector<std::string>{});
}

}  // namespace
}  // namespace engine
