#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <sqlite3.h>

namespace engine::sqlite {

// Owning handles: a connection is closed and a statement finalized with its holder.
struct CloseDatabase {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
struct FinalizeStatement {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Database = std::unique_ptr<sqlite3, CloseDatabase>;
using Statement = std::unique_ptr<sqlite3_stmt, FinalizeStatement>;

// What went wrong, in SQLite's words, and its result code.
struct Failure {
    int code = SQLITE_ERROR;
    std::string message;
};
using Step = std::optional<Failure>;  // nullopt: the step succeeded

Failure failure_of(sqlite3* db, int code);
// Only content SQLite rejects: not a database, or a damaged one.
bool means_damage(int code);

// Opens a connection with extended result codes, for one thread at a time.
Step open(const std::string& path, int flags, Database& db);
Step prepare(sqlite3* db, const char* sql, Statement& statement, unsigned flags = 0);
// Runs a statement that yields at most one text (a pragma); `result` gets its first column.
Step query_text(sqlite3* db, const char* sql, std::string& result);
Step execute(sqlite3* db, const char* sql);
// SQLite's quick structure check: nothing when the file is whole.
Step check_integrity(sqlite3* db);

std::string column_text(sqlite3_stmt* row, int column);
void bind_text(sqlite3_stmt* statement, int index, std::string_view text);
// Log lines are single lines; SQLite's reports and schema texts may span several.
std::string one_line(std::string text);

}  // namespace engine::sqlite
