/*
 * Gives the preference tests a private folder, searches over a log's error lines, and direct
 * access to files both as bytes and through SQLite. The direct access goes around PreferenceStore,
 * so a test can prepare or inspect a save without relying on the code it is testing.
 */
#include "tests/engine/prefs/PrefsTestSupport.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <iterator>
#include <sstream>

namespace engine::prefs_test {
namespace {

// Turns BothKinds/PreferenceStoreTest.IntsRoundTrip/file into
// BothKinds_PreferenceStoreTest.IntsRoundTrip_file. A slash left in would split the folder's name
// into nested folders. Outside a running test the name is "none".
std::string current_test_name() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = info ? std::string(info->test_suite_name()) + "." + info->name() : "none";
    std::replace_if(
        name.begin(), name.end(), [](char c) { return c == '/' || c == ' '; }, '_');
    return name;
}

}  // namespace

TempFolder::TempFolder() {
    // Tells apart several folders made by one test; the process id in the name does the same for
    // test runs side by side.
    static std::atomic<int> counter{0};
    path_ = std::filesystem::temp_directory_path() /
            ("tamberlo-prefs-" + current_test_name() + "-" + std::to_string(getpid()) + "-" +
             std::to_string(counter++));
    // Process ids are reused, so a folder left by a stopped run may have this very name. It is
    // emptied so the test starts clean.
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
}

TempFolder::~TempFolder() {
    // With an error code the removal reports failure without throwing, and an exception leaving a
    // destructor would end the test run.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::vector<std::string> error_lines(const Log& log) {
    std::vector<std::string> errors;
    for (const LogLine& line : log.lines()) {
        if (line.level == LogLevel::error) errors.push_back(line.text);
    }
    return errors;
}

std::string error_with(const Log& log, const std::vector<std::string>& pieces) {
    for (const std::string& line : error_lines(log)) {
        // The pieces may stand in any order but must all be in the same line. With no pieces the
        // first error line matches.
        const bool all = std::all_of(pieces.begin(), pieces.end(), [&](const std::string& piece) {
            return line.find(piece) != std::string::npos;
        });
        if (all) return line;
    }
    return "";
}

void write_bytes(const std::filesystem::path& file, std::string_view bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string read_bytes(const std::filesystem::path& file) {
    // A file that cannot be opened reads as an empty string.
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::filesystem::path> files_starting_with(const std::filesystem::path& folder,
                                                       std::string_view prefix) {
    std::vector<std::filesystem::path> found;
    for (const auto& item : std::filesystem::directory_iterator(folder)) {
        if (item.path().filename().string().starts_with(prefix)) found.push_back(item.path());
    }
    // Directory iteration has no fixed order, so tests can compare whole lists only after sorting.
    std::sort(found.begin(), found.end());
    return found;
}

bool run_sql(const std::filesystem::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    char* message = nullptr;
    const int code = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message);
    // EXPECT lets the function carry on after a failure, so the message is still freed and the
    // connection closed.
    EXPECT_EQ(code, SQLITE_OK) << sql << ": " << (message ? message : sqlite3_errstr(code));
    sqlite3_free(message);
    sqlite3_close(db);
    return code == SQLITE_OK;
}

std::vector<std::string> stored_rows(const std::filesystem::path& file) {
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    sqlite3_stmt* select = nullptr;
    sqlite3_prepare_v2(db, "SELECT key, type, typeof(value) FROM prefs ORDER BY key", -1, &select,
                       nullptr);
    std::vector<std::string> rows;
    while (sqlite3_step(select) == SQLITE_ROW) {
        std::ostringstream row;
        for (int column = 0; column < 3; ++column) {
            // SQLite owns this text only until the next step, so it is copied into the row at
            // once. A NULL column gives a null pointer and is written as "NULL".
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select, column));
            row << (column ? "|" : "") << (text ? text : "NULL");
        }
        rows.push_back(row.str());
    }
    // The statement must go first: sqlite3_close refuses to close a connection that still has one.
    sqlite3_finalize(select);
    sqlite3_close(db);
    return rows;
}

std::unique_ptr<PreferenceStore> store_after_a_safe_moment(const std::filesystem::path& file,
                                                           Log& log) {
    auto store = PreferenceStore::open_file(file, log);
    store->set_int("total_coins", 215);
    store->set_string("Music", "yes");
    store->mark_safe_moment();
    // Without this wait a test could look at the log or the copy while the background was still
    // writing them.
    store->wait_for_background_work();
    return store;
}

}  // namespace engine::prefs_test
