#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/prefs/PreferenceStore.h"
#include "engine/prefs/Sqlite.h"

namespace engine::prefs_table {

// `value` has no declared type, so SQLite keeps every value in the storage class it was bound
// with: INTEGER for ints, REAL for floats, TEXT for strings. The text is also the shape check: a
// prefs table created by anything else is not ours.
inline constexpr const char* create_sql =
    "CREATE TABLE prefs (key TEXT NOT NULL PRIMARY KEY, type TEXT NOT NULL, value)";
inline constexpr const char* save_sql =
    "INSERT INTO prefs (key, type, value) VALUES (?1, ?2, ?3) "
    "ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value";
inline constexpr const char* erase_all_sql = "DELETE FROM prefs";

// Whether the file holds our table; anything else named prefs means the file is not ours
// (reported as damage).
sqlite::Step find_table(sqlite3* db, bool& exists);

// Fills `entry` from a row of (key, type, value); the reason the row is unusable otherwise.
std::optional<std::string> read_entry(sqlite3_stmt* row, PrefEntry& entry);
// Binds an entry to the save statement's three parameters.
void bind_entry(sqlite3_stmt* statement, const PrefEntry& entry);

// Reads every row; a row that cannot be used is left out and passed to `skipped`, with which
// row it was ("entry 'coins'", or "an entry" when its key is no text) and why.
using SkippedRow = std::function<void(const std::string& which, const std::string& reason)>;
sqlite::Step load(sqlite3* db, std::vector<PrefEntry>& entries, const SkippedRow& skipped);

}  // namespace engine::prefs_table
