#include "engine/prefs/PrefsFile.h"

#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <utility>

namespace engine {
namespace {

// Writes run on the main thread inside a frame, and only a second copy of the game could hold the
// lock, so a write waits a little for it and then fails (keeping the value in memory).
constexpr int kBusyTimeoutMs = 200;

// `value` has no declared type, so SQLite keeps every value in the storage class it was bound
// with: INTEGER for ints, REAL for floats, TEXT for strings. The text is also the shape check: a
// prefs table created by anything else is not ours.
constexpr const char* kCreateTable =
    "CREATE TABLE prefs (key TEXT NOT NULL PRIMARY KEY, type TEXT NOT NULL, value)";
constexpr const char* kFindTable =
    "SELECT type, sql FROM sqlite_master WHERE name = 'prefs' COLLATE NOCASE";
constexpr const char* kSelectAll = "SELECT key, type, value FROM prefs";
constexpr const char* kSave =
    "INSERT INTO prefs (key, type, value) VALUES (?1, ?2, ?3) "
    "ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value";
constexpr const char* kEraseAll = "DELETE FROM prefs";

constexpr std::string_view kIntTag = "int";
constexpr std::string_view kFloatTag = "float";
constexpr std::string_view kStringTag = "string";

struct CloseDatabase {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
struct FinalizeStatement {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Database = std::unique_ptr<sqlite3, CloseDatabase>;
using Statement = std::unique_ptr<sqlite3_stmt, FinalizeStatement>;

struct Failure {
    PrefsFileProblem problem;
    std::string reason;
};
using Step = std::optional<Failure>;  // nullopt: the step succeeded

// Only a file whose content SQLite rejects is damaged; anything else (a folder, no permission,
// a lock held elsewhere, no memory) says nothing about the content, which must then stay put.
Failure sqlite_failure(sqlite3* db, int code) {
    const int primary = code & 0xff;
    const bool damaged = primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
    return {damaged ? PrefsFileProblem::damaged : PrefsFileProblem::unreadable,
            db ? sqlite3_errmsg(db) : sqlite3_errstr(code)};
}

// Log lines are single lines; SQLite's reports and schema texts may span several.
std::string one_line(std::string text) {
    std::replace(text.begin(), text.end(), '\n', ' ');
    return text;
}

Step prepare(sqlite3* db, const char* sql, Statement& statement, unsigned flags = 0) {
    sqlite3_stmt* raw = nullptr;
    const int code = sqlite3_prepare_v3(db, sql, -1, flags, &raw, nullptr);
    statement.reset(raw);
    if (code != SQLITE_OK) return sqlite_failure(db, code);
    return std::nullopt;
}

std::string column_text(sqlite3_stmt* row, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(row, column)))
                : std::string();
}

// Runs a statement that yields at most one text (a pragma); `result` gets its first column.
Step query_text(sqlite3* db, const char* sql, std::string& result) {
    Statement statement;
    if (Step failure = prepare(db, sql, statement)) return failure;
    const int code = sqlite3_step(statement.get());
    if (code == SQLITE_ROW) {
        result = column_text(statement.get(), 0);
        return std::nullopt;
    }
    if (code == SQLITE_DONE) return std::nullopt;
    return sqlite_failure(db, code);
}

Step use_write_ahead_log(sqlite3* db, const std::string& path, Log& log) {
    std::string mode;
    if (Step failure = query_text(db, "PRAGMA journal_mode = WAL", mode)) return failure;
    // A file system without shared memory keeps the rollback journal; writes are still safe.
    if (mode != "wal") {
        log.error("preference store: " + path + " cannot use a write-ahead log (journal mode is " +
                  mode + ")");
    }
    std::string ignored;
    return query_text(db, "PRAGMA synchronous = NORMAL", ignored);
}

Step check_integrity(sqlite3* db) {
    std::string verdict;
    if (Step failure = query_text(db, "PRAGMA quick_check(1)", verdict)) return failure;
    if (verdict == "ok") return std::nullopt;
    return Failure{PrefsFileProblem::damaged, "failed its integrity check: " + one_line(verdict)};
}

// Finds our table, or nothing; anything else named prefs means the file is not ours.
Step check_table(sqlite3* db, bool& exists) {
    Statement find;
    if (Step failure = prepare(db, kFindTable, find)) return failure;
    const int code = sqlite3_step(find.get());
    exists = code == SQLITE_ROW;
    if (code == SQLITE_DONE) return std::nullopt;
    if (code != SQLITE_ROW) return sqlite_failure(db, code);
    const std::string kind = column_text(find.get(), 0);
    const std::string sql = column_text(find.get(), 1);
    if (kind == "table" && sql == kCreateTable) return std::nullopt;
    return Failure{PrefsFileProblem::damaged,
                   "its prefs " + kind + " has another shape: " + one_line(sql)};
}

Step create_table(sqlite3* db) {
    if (sqlite3_exec(db, kCreateTable, nullptr, nullptr, nullptr) == SQLITE_OK) return std::nullopt;
    return sqlite_failure(db, sqlite3_errcode(db));
}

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

// Fills `entry` from the row's type tag and value; the reason the row is unusable otherwise.
// The storage class is asked before any value is fetched, since fetching may convert it.
std::optional<std::string> read_value(sqlite3_stmt* row, PrefEntry& entry) {
    const std::string tag =
        sqlite3_column_type(row, 1) == SQLITE_TEXT ? column_text(row, 1) : std::string();
    const int storage_class = sqlite3_column_type(row, 2);
    const std::string stored_as = "value is " + std::string(storage_class_name(storage_class));
    if (tag == kIntTag) {
        if (storage_class != SQLITE_INTEGER) return "type int but " + stored_as;
        const sqlite3_int64 value = sqlite3_column_int64(row, 2);
        if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
            return "int value " + std::to_string(value) + " is out of range";
        }
        entry.type = PrefType::int_value;
        entry.int_value = static_cast<int>(value);
        return std::nullopt;
    }
    if (tag == kFloatTag) {
        if (storage_class == SQLITE_NULL) {  // how a NaN is saved: SQLite cannot hold one
            entry.type = PrefType::float_value;
            entry.float_value = std::numeric_limits<float>::quiet_NaN();
            return std::nullopt;
        }
        if (storage_class != SQLITE_FLOAT) return "type float but " + stored_as;
        const double value = sqlite3_column_double(row, 2);
        if (std::isfinite(value) && std::fabs(value) > std::numeric_limits<float>::max()) {
            return "float value is out of range";
        }
        entry.type = PrefType::float_value;
        entry.float_value = static_cast<float>(value);
        return std::nullopt;
    }
    if (tag == kStringTag) {
        if (storage_class != SQLITE_TEXT) return "type string but " + stored_as;
        entry.type = PrefType::string_value;
        entry.string_value = column_text(row, 2);
        return std::nullopt;
    }
    return "unknown type tag '" + tag + "'";
}

void read_row(sqlite3_stmt* row, const std::string& path, Log& log,
              std::vector<PrefEntry>& entries) {
    if (sqlite3_column_type(row, 0) != SQLITE_TEXT) {
        log.error("preference store: skipped an entry in " + path + ": its key is not text");
        return;
    }
    PrefEntry entry;
    entry.key = column_text(row, 0);
    if (auto problem = read_value(row, entry)) {
        log.error("preference store: skipped entry '" + entry.key + "' in " + path + ": " +
                  *problem);
        return;
    }
    entries.push_back(std::move(entry));
}

Step load(sqlite3* db, const std::string& path, Log& log, std::vector<PrefEntry>& entries) {
    Statement select;
    if (Step failure = prepare(db, kSelectAll, select)) return failure;
    for (;;) {
        const int code = sqlite3_step(select.get());
        if (code == SQLITE_DONE) return std::nullopt;
        if (code != SQLITE_ROW) return sqlite_failure(db, code);
        read_row(select.get(), path, log, entries);
    }
}

PrefsFile::Opened problem(Failure failure) {
    PrefsFile::Opened opened;
    opened.problem = failure.problem;
    opened.reason = std::move(failure.reason);
    return opened;
}

void bind_text(sqlite3_stmt* statement, int index, std::string_view text) {
    sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

void bind_value(sqlite3_stmt* statement, const PrefEntry& entry) {
    switch (entry.type) {
        case PrefType::int_value:
            bind_text(statement, 2, kIntTag);
            sqlite3_bind_int(statement, 3, entry.int_value);
            break;
        case PrefType::float_value:
            bind_text(statement, 2, kFloatTag);
            if (std::isnan(entry.float_value)) {
                sqlite3_bind_null(statement, 3);
            } else {
                sqlite3_bind_double(statement, 3, static_cast<double>(entry.float_value));
            }
            break;
        case PrefType::string_value:
            bind_text(statement, 2, kStringTag);
            bind_text(statement, 3, entry.string_value);
            break;
    }
}

}  // namespace

PrefsFile::Opened PrefsFile::open(const std::filesystem::path& path, Log& log) {
    const std::string name = path.string();
    sqlite3* raw = nullptr;
    const int code =
        sqlite3_open_v2(name.c_str(), &raw,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    Database db(raw);
    if (code != SQLITE_OK) return problem(sqlite_failure(raw, code));
    // Until the file has passed its checks, closing it must leave it and its write-ahead log
    // exactly as found (SQLite would otherwise fold the log in and delete it), and nothing is
    // written to it: a damaged file is moved aside as it was.
    sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_extended_result_codes(raw, 1);
    sqlite3_busy_timeout(raw, kBusyTimeoutMs);

    bool table_exists = false;
    if (Step failure = check_integrity(raw)) return problem(*failure);
    if (Step failure = check_table(raw, table_exists)) return problem(*failure);
    if (Step failure = use_write_ahead_log(raw, name, log)) return problem(*failure);
    if (!table_exists) {
        if (Step failure = create_table(raw)) return problem(*failure);
    }

    Statement save_statement;
    Statement erase_statement;
    Opened opened;
    if (Step failure = prepare(raw, kSave, save_statement, SQLITE_PREPARE_PERSISTENT)) {
        return problem(*failure);
    }
    if (Step failure = prepare(raw, kEraseAll, erase_statement, SQLITE_PREPARE_PERSISTENT)) {
        return problem(*failure);
    }
    if (Step failure = load(raw, name, log, opened.entries)) return problem(*failure);

    sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    opened.file.reset(new PrefsFile(db.release(), save_statement.release(),
                                    erase_statement.release(), name, log));
    return opened;
}

PrefsFile::PrefsFile(sqlite3* db, sqlite3_stmt* save_statement, sqlite3_stmt* erase_statement,
                     std::string path, Log& log)
    : db_(db),
      save_(save_statement),
      erase_all_(erase_statement),
      path_(std::move(path)),
      log_(log) {}

PrefsFile::~PrefsFile() {
    sqlite3_finalize(save_);
    sqlite3_finalize(erase_all_);
    sqlite3_close_v2(db_);
}

void PrefsFile::save(const PrefEntry& entry) {
    bind_text(save_, 1, entry.key);
    bind_value(save_, entry);
    if (auto message = run(save_)) {
        log_.error("preference store: could not save '" + entry.key + "' to " + path_ + ": " +
                   *message);
    }
}

void PrefsFile::erase_all() {
    if (auto message = run(erase_all_)) {
        log_.error("preference store: could not clear " + path_ + ": " + *message);
    }
}

std::optional<std::string> PrefsFile::run(sqlite3_stmt* statement) {
    const int code = sqlite3_step(statement);
    std::optional<std::string> message;
    if (code != SQLITE_DONE) message = sqlite3_errmsg(db_);
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    // Most failures roll the statement's transaction back by themselves; make sure no
    // half-done transaction stays open to swallow the next write.
    if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    return message;
}

}  // namespace engine
