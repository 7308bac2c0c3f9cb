/*
 * Turns rows of the prefs table into PrefEntry values and back. bind_entry writes each value with
 * a type tag beside it, and read_entry accepts a row only when its tag and the storage class of
 * its value agree. load runs read_entry over the whole table and separates unusable rows, which it
 * passes to a callback, from SQLite failures, which end the reading. Nothing is kept between
 * calls. load needs the table to exist, or preparing its query fails, so find_table has to be
 * asked first.
 */
#include "engine/prefs/PrefsTable.h"

#include <cmath>
#include <limits>

namespace engine::prefs_table {
namespace {

// SQLite matches table names without regard to case, so a table called Prefs would block creating
// ours and has to be found here too.
constexpr const char* find_sql =
    "SELECT type, sql FROM sqlite_master WHERE name = 'prefs' COLLATE NOCASE";
// read_entry takes these columns by position: 0 key, 1 type, 2 value.
constexpr const char* select_all_sql = "SELECT key, type, value FROM prefs";

// These tags are stored in the rows: after changing one, rows already saved with the old tag are
// refused as unknown.
constexpr std::string_view int_tag = "int";
constexpr std::string_view float_tag = "float";
constexpr std::string_view string_tag = "string";

std::string_view storage_class_name(int storage_class) {
    switch (storage_class) {
        case SQLITE_INTEGER:
            return "an integer";
        case SQLITE_FLOAT:
            return "a real";
        case SQLITE_TEXT:
            return "a text";
        case SQLITE_BLOB:
            return "a blob";
        default:
            return "null";
    }
}

std::optional<std::string> read_int(sqlite3_stmt* row, PrefEntry& entry) {
    // Fetched as 64 bits so that the range check sees the whole number; a 32-bit fetch would turn
    // 4294967297 into 1 without a word.
    const sqlite3_int64 value = sqlite3_column_int64(row, 2);
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
        return "int value " + std::to_string(value) + " is out of range";
    }
    entry.type = PrefType::int_value;
    entry.int_value = static_cast<int>(value);
    return std::nullopt;
}

std::optional<std::string> read_float(sqlite3_stmt* row, int storage_class, PrefEntry& entry) {
    entry.type = PrefType::float_value;
    if (storage_class == SQLITE_NULL) {  // how a NaN is saved: SQLite cannot hold one
        entry.float_value = std::numeric_limits<float>::quiet_NaN();
        return std::nullopt;
    }
    const double value = sqlite3_column_double(row, 2);
    // A finite 1e39 does not fit a float and is refused before the cast; an infinity passes, since
    // a float can hold it.
    if (std::isfinite(value) && std::fabs(value) > std::numeric_limits<float>::max()) {
        return "float value is out of range";
    }
    entry.float_value = static_cast<float>(value);
    return std::nullopt;
}

}  // namespace

sqlite::Step find_table(sqlite3* db, bool& exists) {
    sqlite::Statement find;
    if (sqlite::Step failure = sqlite::prepare(db, find_sql, find)) return failure;
    const int code = sqlite3_step(find.get());
    // Set before the shape is checked, so it is also true when a foreign prefs is reported as a
    // failure.
    exists = code == SQLITE_ROW;
    if (code == SQLITE_DONE) return std::nullopt;
    if (code != SQLITE_ROW) return sqlite::failure_of(db, code);
    const std::string kind = sqlite::column_text(find.get(), 0);
    const std::string sql = sqlite::column_text(find.get(), 1);
    // SQLite keeps the text a table was created with, so even a changed space in create_sql would
    // make existing files count as damaged.
    if (kind == "table" && sql == create_sql) return std::nullopt;
    return sqlite::Failure{SQLITE_CORRUPT,
                           "its prefs " + kind + " has another shape: " + sqlite::one_line(sql)};
}

// The storage class is asked before any value is fetched, since fetching may convert it.
std::optional<std::string> read_entry(sqlite3_stmt* row, PrefEntry& entry) {
    if (sqlite3_column_type(row, 0) != SQLITE_TEXT) return "its key is not text";
    // Filled before the remaining checks, so load can name the row when one of them fails.
    entry.key = sqlite::column_text(row, 0);
    const std::string tag =
        sqlite3_column_type(row, 1) == SQLITE_TEXT ? sqlite::column_text(row, 1) : std::string();
    const int storage_class = sqlite3_column_type(row, 2);
    // For an int row holding text this reads "type int but value is a text".
    const std::string stored_as =
        "type " + tag + " but value is " + std::string(storage_class_name(storage_class));
    if (tag == int_tag) {
        if (storage_class != SQLITE_INTEGER) return stored_as;
        return read_int(row, entry);
    }
    if (tag == float_tag) {
        if (storage_class != SQLITE_FLOAT && storage_class != SQLITE_NULL) return stored_as;
        return read_float(row, storage_class, entry);
    }
    if (tag == string_tag) {
        if (storage_class != SQLITE_TEXT) return stored_as;
        entry.type = PrefType::string_value;
        entry.string_value = sqlite::column_text(row, 2);
        return std::nullopt;
    }
    return "unknown type tag '" + tag + "'";
}

void bind_entry(sqlite3_stmt* statement, const PrefEntry& entry) {
    sqlite::bind_text(statement, 1, entry.key);
    switch (entry.type) {
        case PrefType::int_value:
            sqlite::bind_text(statement, 2, int_tag);
            sqlite3_bind_int(statement, 3, entry.int_value);
            break;
        case PrefType::float_value:
            sqlite::bind_text(statement, 2, float_tag);
            if (std::isnan(entry.float_value)) {
                sqlite3_bind_null(statement, 3);
            } else {
                // Every float fits a double exactly, so the cast in read_float gives back the same
                // value.
                sqlite3_bind_double(statement, 3, static_cast<double>(entry.float_value));
            }
            break;
        case PrefType::string_value:
            sqlite::bind_text(statement, 2, string_tag);
            sqlite::bind_text(statement, 3, entry.string_value);
            break;
    }
}

// Entries are appended; after a failure, those read before it stay in the vector.
sqlite::Step load(sqlite3* db, std::vector<PrefEntry>& entries, const SkippedRow& skipped) {
    sqlite::Statement select;
    if (sqlite::Step failure = sqlite::prepare(db, select_all_sql, select)) return failure;
    for (;;) {
        const int code = sqlite3_step(select.get());
        if (code == SQLITE_DONE) return std::nullopt;
        if (code != SQLITE_ROW) return sqlite::failure_of(db, code);
        PrefEntry entry;
        if (auto problem = read_entry(select.get(), entry)) {
            const bool named = sqlite3_column_type(select.get(), 0) == SQLITE_TEXT;
            skipped(named ? "entry '" + entry.key + "'" : "an entry", *problem);
            continue;
        }
        entries.push_back(std::move(entry));
    }
}

}  // namespace engine::prefs_table
