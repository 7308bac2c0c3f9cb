#include <gtest/gtest.h>

#include <string>

#include "engine/prefs/PreferenceStore.h"
#include "tests/engine/prefs/PrefsTestSupport.h"

namespace engine {
namespace {

using prefs_test::error_lines;
using prefs_test::read_bytes;
using prefs_test::store_after_a_safe_moment;
using prefs_test::TempFolder;

// The write-ahead log's header: a write that starts the log afresh writes a new one (and syncs
// it), a write that appends leaves it as it is.
std::string log_header(const std::filesystem::path& save) {
    return read_bytes(save.string() + "-wal").substr(0, 32);
}

// The fold at a safe moment also starts the log afresh, so the sync of its new header is the
// background's, and the game's next set in a frame only appends.
TEST(LogRestartTest, AfterASafeMomentTheNextSetOnlyAppendsToTheLog) {
    TempFolder folder;
    const auto file = folder / "save.db";
    Log log;
    auto store = store_after_a_safe_moment(file, log);
    const std::string header = log_header(file);

    store->set_int("total_coins", 300);
    EXPECT_EQ(log_header(file), header);

    store.reset();
    Log reopened_log;
    auto reopened = PreferenceStore::open_file(file, reopened_log);
    EXPECT_EQ(reopened->get_int("total_coins"), 300);
    EXPECT_EQ(reopened->get_string("Music"), "yes");
    EXPECT_EQ(error_lines(log), std::vector<std::string>{});
}

}  // namespace
}  // namespace engine
