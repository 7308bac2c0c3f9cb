#include "engine/prefs/PrefsFile.h"

#include <sqlite3.h>

#include <chrono>
#include <string>
#include <thread>
#include <utility>

#include "engine/prefs/PrefsTable.h"
#include "engine/prefs/Sqlite.h"

namespace engine {
namespace {

// Writes run on the main thread inside a frame, and only another program could hold the lock
// (a second copy of the game is kept out by the save folder's lock), so a write waits a little
// for it and then fails, keeping the value in memory.
constexpr int busy_timeout_ms = 200;
// Opening is no frame: it may wait longer for another opener (a second start racing this one on
// a busy machine) to let go, rather than give up on the save and play on nothing.
constexpr int opening_busy_timeout_ms = 2000;
// The write-ahead log is folded back into the file (a checkpoint, with its fsyncs) at safe
// moments only, by the background connection, never because a write of the frame filled it:
// every fsync also makes the file system commit its journal, which a write of the frame meeting
// it would wait for. A whole career leaves fewer than a hundred pages between two safe moments;
// only a stream of writes with no safe moment (a script setting values as fast as it can) makes
// the log this large, and the game's own connection then folds it in, once, rather than let it
// grow without end.
constexpr int most_log_pages = 4000;
constexpr int log_switch_attempts = 50;
constexpr int log_switch_pause_ms = 10;

struct Failure {
    PrefsFileProblem problem;
    std::string reason;
};

// Only a file whose content SQLite rejects is damaged; anything else (a folder, no permission,
// a lock held elsewhere, no memory) says nothing about the content, which must then stay put.
Failure classify(const sqlite::Failure& failure) {
    const int primary = failure.code & 0xff;
    if (sqlite::means_damage(failure.code)) return {PrefsFileProblem::damaged, failure.message};
    if (primary == SQLITE_READONLY) return {PrefsFileProblem::read_only, failure.message};
    return {PrefsFileProblem::unreadable, failure.message};
}

PrefsFile::Opened problem(const sqlite::Failure& failure) {
    const Failure classified = classify(failure);
    PrefsFile::Opened opened;
    opened.problem = classified.problem;
    opened.reason = classified.reason;
    return opened;
}

// Turning a file to the write-ahead log needs it to itself for a moment, and SQLite does not wait
// for that on its own: when another copy opening the same new file holds it, try again shortly
// (by then the other has usually turned it already).
sqlite::Step switch_to_write_ahead_log(sqlite3* db, std::string& mode) {
    sqlite::Step failure;
    for (int attempt = 0; attempt < log_switch_attempts; ++attempt) {
        failure = sqlite::query_text(db, "PRAGMA journal_mode = WAL", mode);
        if (!failure || (failure->code & 0xff) != SQLITE_BUSY) return failure;
        std::this_thread::sleep_for(std::chrono::milliseconds(log_switch_pause_ms));
    }
    return failure;
}

sqlite::Step use_write_ahead_log(sqlite3* db, const std::string& path, Log& log) {
    std::string mode;
    if (sqlite::Step failure = switch_to_write_ahead_log(db, mode)) return failure;
    // A file system without shared memory keeps the rollback journal; writes are still safe.
    if (mode != "wal") {
        log.error("preference store: " + path + " cannot use a write-ahead log (journal mode is " +
                  mode + ")");
    }
    std::string ignored;
    return sqlite::query_text(db, "PRAGMA synchronous = NORMAL", ignored);
}

sqlite::Step insert_all(sqlite3* db, const std::vector<PrefEntry>& entries) {
    sqlite::Statement insert;
    if (sqlite::Step failure = sqlite::prepare(db, prefs_table::save_sql, insert)) return failure;
    for (const PrefEntry& entry : entries) {
        prefs_table::bind_entry(insert.get(), entry);
        const int code = sqlite3_step(insert.get());
        if (code != SQLITE_DONE) return sqlite::failure_of(db, code);
        sqlite3_reset(insert.get());
    }
    return std::nullopt;
}

// The check, the table and the restored entries in one transaction, so that a second opener
// racing this one either sees nothing or the whole table.
sqlite::Step make_table(sqlite3* db, const std::vector<PrefEntry>& restored) {
    if (sqlite::Step failure = sqlite::execute(db, "BEGIN IMMEDIATE")) return failure;
    bool exists = false;
    sqlite::Step failure = prefs_table::find_table(db, exists);
    if (!failure && !exists) failure = sqlite::execute(db, prefs_table::create_sql);
    if (!failure && !exists) failure = insert_all(db, restored);
    if (!failure) failure = sqlite::execute(db, "COMMIT");
    if (failure) sqlite::execute(db, "ROLLBACK");
    return failure;
}

sqlite::Step check_and_prepare(sqlite3* db, const std::string& name, Log& log,
                               const std::vector<PrefEntry>& restored) {
    if (sqlite3_db_readonly(db, "main") == 1) {
        return sqlite::Failure{SQLITE_READONLY, "the file is read-only"};
    }
    bool exists = false;
    if (sqlite::Step failure = sqlite::check_integrity(db)) return failure;
    if (sqlite::Step failure = prefs_table::find_table(db, exists)) return failure;
    if (sqlite::Step failure = use_write_ahead_log(db, name, log)) return failure;
    return make_table(db, restored);
}

}  // namespace

PrefsFile::Opened PrefsFile::open(const std::filesystem::path& path, Log& log,
                                  const std::vector<PrefEntry>& restored) {
    const std::string name = path.string();
    sqlite::Database db;
    if (sqlite::Step failure = sqlite::open(name, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, db)) {
        return problem(*failure);
    }
    sqlite3* raw = db.get();
    // Until the file has passed its checks, closing it must leave it and its write-ahead log
    // exactly as found (SQLite would otherwise fold the log in and delete it), and nothing is
    // written to it: a damaged file is moved aside as it was.
    sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_busy_timeout(raw, opening_busy_timeout_ms);
    if (sqlite::Step failure = check_and_prepare(raw, name, log, restored)) {
        return problem(*failure);
    }

    sqlite::Statement save_statement;
    sqlite::Statement erase_statement;
    Opened opened;
    if (sqlite::Step failure = sqlite::prepare(raw, prefs_table::save_sql, save_statement,
                                               SQLITE_PREPARE_PERSISTENT)) {
        return problem(*failure);
    }
    if (sqlite::Step failure = sqlite::prepare(raw, prefs_table::erase_all_sql, erase_statement,
                                               SQLITE_PREPARE_PERSISTENT)) {
        return problem(*failure);
    }
    auto skipped = [&](const std::string& which, const std::string& reason) {
        log.error("preference store: skipped " + which + " in " + name + ": " + reason);
    };
    if (sqlite::Step failure = prefs_table::load(raw, opened.entries, skipped)) {
        return problem(*failure);
    }

    sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    sqlite3_busy_timeout(raw, busy_timeout_ms);
    opened.file.reset(new PrefsFile(db.release(), save_statement.release(),
                                    erase_statement.release(), path, log));
    return opened;
}

PrefsFile::PrefsFile(sqlite3* db, sqlite3_stmt* save_statement, sqlite3_stmt* erase_statement,
                     std::filesystem::path path, Log& log)
    : db_(db),
      save_(save_statement),
      erase_all_(erase_statement),
      path_(path.string()),
      log_(log),
      keeper_(std::make_unique<SaveKeeper>(path, last_good_copy_of(path))) {
    // Replaces SQLite's own fold of the log, which would run inside the write that fills it.
    sqlite3_wal_hook(db_, &PrefsFile::log_grew, nullptr);
}

PrefsFile::~PrefsFile() {
    keeper_->wait_until_idle();
    report_background_problems();
    keeper_.reset();
    sqlite3_finalize(save_);
    sqlite3_finalize(erase_all_);
    sqlite3_close_v2(db_);
}

int PrefsFile::log_grew(void* /*file*/, sqlite3* db, const char* database, int pages) {
    if (pages >= most_log_pages) {
        sqlite3_wal_checkpoint_v2(db, database, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    }
    return SQLITE_OK;
}

std::optional<std::string> PrefsFile::save_all(const std::vector<PrefEntry>& entries) {
    report_background_problems();
    auto message = write_together(entries);
    if (message) {
        std::string keys;
        for (const PrefEntry& entry : entries) {
            keys += (keys.empty() ? "'" : ", '") + entry.key + "'";
        }
        log_.error("preference store: could not save " + keys + " to " + path_ + ": " + *message);
    }
    return message;
}

// A single entry needs no transaction of its own: its statement is one.
std::optional<std::string> PrefsFile::write_together(const std::vector<PrefEntry>& entries) {
    if (entries.size() == 1) {
        prefs_table::bind_entry(save_, entries.front());
        return run(save_);
    }
    if (sqlite::Step failure = sqlite::execute(db_, "BEGIN IMMEDIATE")) {
        roll_back_if_open();
        return failure->message;
    }
    for (const PrefEntry& entry : entries) {
        prefs_table::bind_entry(save_, entry);
        if (auto message = step(save_)) {
            roll_back_if_open();
            return message;
        }
    }
    if (sqlite::Step failure = sqlite::execute(db_, "COMMIT")) {
        roll_back_if_open();
        return failure->message;
    }
    return std::nullopt;
}

std::optional<std::string> PrefsFile::erase_all() {
    auto message = run(erase_all_);
    if (message) log_.error("preference store: could not clear " + path_ + ": " + *message);
    return message;
}

void PrefsFile::keep_safe_moment() {
    report_background_problems();
    keeper_->request_checkpoint();
    keeper_->request_copy();
}

void PrefsFile::wait_for_background_work() {
    keeper_->wait_until_idle();
    report_background_problems();
}

void PrefsFile::report_background_problems() {
    for (const std::string& problem : keeper_->take_problems()) {
        log_.error("preference store: " + problem);
    }
}

std::optional<std::string> PrefsFile::step(sqlite3_stmt* statement) {
    const int code = sqlite3_step(statement);
    std::optional<std::string> message;
    if (code != SQLITE_DONE) message = sqlite3_errmsg(db_);
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return message;
}

std::optional<std::string> PrefsFile::run(sqlite3_stmt* statement) {
    auto message = step(statement);
    roll_back_if_open();
    return message;
}

void PrefsFile::roll_back_if_open() {
    if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
}

}  // namespace engine
