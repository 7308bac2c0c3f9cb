#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/prefs/SaveKeeper.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// Why a file could not be used as it is.
enum class PrefsFileProblem {
    none,
    damaged,     // not a database, failed its check, or its table has another shape
    read_only,   // whole, but this run may not change it
    unreadable,  // could not be opened or read at all (a folder, no permission, locked)
};

// The SQLite file behind a PreferenceStore: opened and checked once, read once, then written
// through one entry at a time. Used only by PreferenceStore.
class PrefsFile {
public:
    struct Opened {
        std::unique_ptr<PrefsFile> file;  // null unless problem is none
        std::vector<PrefEntry> entries;
        PrefsFileProblem problem = PrefsFileProblem::none;
        std::string reason;  // what SQLite or the check said, when there is a problem
    };

    // Rows that cannot be read are skipped, each with an error line; the others are kept. A
    // file without our table gets it, holding `restored`, in one transaction: two copies of the
    // game starting together on a new folder both end up on the file.
    static Opened open(const std::filesystem::path& path, Log& log,
                       const std::vector<PrefEntry>& restored = {});
    ~PrefsFile();

    PrefsFile(const PrefsFile&) = delete;
    PrefsFile& operator=(const PrefsFile&) = delete;

    // Each is one transaction; a failure writes an error line naming the keys and answers
    // SQLite's message. Saving several entries writes all of them or none.
    std::optional<std::string> save_all(const std::vector<PrefEntry>& entries);
    std::optional<std::string> erase_all();

    // Folds the log into the file and takes the last good copy of it, away from the frame.
    void keep_safe_moment();
    void wait_for_background_work();

private:
    PrefsFile(sqlite3* db, sqlite3_stmt* save_statement, sqlite3_stmt* erase_statement,
              std::filesystem::path path, Log& log);
    // Steps the statement to its end; SQLite's message when it failed.
    std::optional<std::string> step(sqlite3_stmt* statement);
    // The same, as a transaction of its own.
    std::optional<std::string> run(sqlite3_stmt* statement);
    std::optional<std::string> write_together(const std::vector<PrefEntry>& entries);
    // Most failures roll their transaction back by themselves; this makes sure no half-done
    // transaction stays open to swallow the next write.
    void roll_back_if_open();
    // Called by SQLite after each commit with the pages the write-ahead log holds.
    static int log_grew(void* unused, sqlite3* db, const char* database, int pages);
    void report_background_problems();

    sqlite3* db_;
    sqlite3_stmt* save_;  // kept prepared: every set runs it
    sqlite3_stmt* erase_all_;
    std::string path_;
    Log& log_;
    std::unique_ptr<SaveKeeper> keeper_;  // goes before the connection closes
};

}  // namespace engine
