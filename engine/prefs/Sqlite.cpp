/*
 * Turns SQLite's C calls into steps that give back nothing on success, or a code with its message
 * on failure. A connection is opened first and statements are prepared on it. Messages are copied
 * at once, because SQLite may overwrite its own text on the next call.
 */
#include "engine/prefs/Sqlite.h"

#include <algorithm>

namespace engine::sqlite {

Failure failure_of(sqlite3* db, int code) {
    return {code, db ? sqlite3_errmsg(db) : sqlite3_errstr(code)};
}

bool means_damage(int code) {
    // Extended codes keep the primary code in their low byte: 267 (SQLITE_CORRUPT_VTAB) & 0xff is
    // 11, SQLITE_CORRUPT.
    const int primary = code & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

Step open(const std::string& path, int flags, Database& db) {
    sqlite3* raw = nullptr;
    const int code = sqlite3_open_v2(path.c_str(), &raw, flags | SQLITE_OPEN_NOMUTEX, nullptr);
    // Owned before the code is looked at: a failed open usually still yields a handle, which holds
    // the message and must be closed.
    db.reset(raw);
    if (code != SQLITE_OK) return failure_of(raw, code);
    sqlite3_extended_result_codes(raw, 1);
    return std::nullopt;
}

Step prepare(sqlite3* db, const char* sql, Statement& statement, unsigned flags) {
    sqlite3_stmt* raw = nullptr;
    const int code = sqlite3_prepare_v3(db, sql, -1, flags, &raw, nullptr);
    statement.reset(raw);
    if (code != SQLITE_OK) return failure_of(db, code);
    return std::nullopt;
}

Step query_text(sqlite3* db, const char* sql, std::string& result) {
    Statement statement;
    if (Step failure = prepare(db, sql, statement)) return failure;
    const int code = sqlite3_step(statement.get());
    if (code == SQLITE_ROW) {
        result = column_text(statement.get(), 0);
        return std::nullopt;
    }
    // No row is a success too, and `result` keeps what the caller had in it.
    if (code == SQLITE_DONE) return std::nullopt;
    return failure_of(db, code);
}

Step execute(sqlite3* db, const char* sql) {
    const int code = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    if (code == SQLITE_OK) return std::nullopt;
    return failure_of(db, sqlite3_extended_errcode(db));
}

Step check_integrity(sqlite3* db) {
    std::string verdict;
    if (Step failure = query_text(db, "PRAGMA quick_check(1)", verdict)) return failure;
    if (verdict == "ok") return std::nullopt;
    return Failure{SQLITE_CORRUPT, "failed its integrity check: " + one_line(verdict)};
}

std::string column_text(sqlite3_stmt* row, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    // The byte count is asked for after the text, so it is the length of the UTF-8 form; a NULL
    // column gives an empty string.
    return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(row, column)))
                : std::string();
}

void bind_text(sqlite3_stmt* statement, int index, std::string_view text) {
    // SQLITE_STATIC makes no copy: the characters behind `text` must outlive the statement's use
    // of them.
    sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

std::string one_line(std::string text) {
    std::replace(text.begin(), text.end(), '\n', ' ');
    return text;
}

}  // namespace engine::sqlite
