/*
 * Gives a test its own save file and reaches into it over separate SQLite connections, past the
 * store being tested. The rows read back are therefore those in the file, and the refusal is a
 * trigger in the database itself, so it also applies to the store's connection.
 */
#include "tests/support/SaveOnFile.h"

#include <sqlite3.h>
#include <stdlib.h>

#include <stdexcept>
#include <system_error>

namespace test_support {

std::vector<std::string> stored_values(const std::filesystem::path& file) {
    sqlite3* db = nullptr;
    // Read-only, so looking never creates the file; if it cannot be opened, the later calls fail
    // and the list stays empty.
    sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* select = nullptr;
    sqlite3_prepare_v2(db, "SELECT key || '=' || value FROM prefs ORDER BY key", -1, &select,
                       nullptr);
    std::vector<std::string> rows;
    while (sqlite3_step(select) == SQLITE_ROW) {
        rows.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(select, 0)));
    }
    sqlite3_finalize(select);
    sqlite3_close(db);
    return rows;
}

void refuse_writes_of(const std::filesystem::path& file, const std::string& key) {
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    // The game's background work may be writing to the file for a moment.
    sqlite3_busy_timeout(db, 5000);
    // Dropping the old trigger first means one key at most is refused at a time. %Q quotes the key
    // and doubles any quote marks inside it.
    char* sql = sqlite3_mprintf(
        key.empty() ? "DROP TRIGGER IF EXISTS refuse_for_test"
                    : "DROP TRIGGER IF EXISTS refuse_for_test; "
                      "CREATE TRIGGER refuse_for_test BEFORE INSERT ON prefs WHEN NEW.key = %Q "
                      "BEGIN SELECT RAISE(ABORT, 'refused for the test'); END",
        key.c_str());
    const int code = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    // Copied now, since SQLite owns the text and closing the connection ends it.
    const std::string message = sqlite3_errmsg(db);
    sqlite3_free(sql);
    sqlite3_close(db);
    if (code != SQLITE_OK)
        throw std::runtime_error("cannot change " + file.string() + ": " + message);
}

SaveOnFile::SaveOnFile() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "tamberlo-save-XXXXXX").string();
    if (mkdtemp(pattern.data())) folder_ = pattern;
    file_ = folder_ / "save.db";
}

SaveOnFile::~SaveOnFile() {
    std::error_code ignored;
    // An empty path means no folder was made, so there is nothing to remove.
    if (!folder_.empty()) std::filesystem::remove_all(folder_, ignored);
}

std::unique_ptr<engine::PreferenceStore> SaveOnFile::open() {
    return engine::PreferenceStore::open_file(file_, log);
}

}  // namespace test_support
