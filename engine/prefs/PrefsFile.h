#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "engine/prefs/PreferenceStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// Why a file could not be used as it is.
enum class PrefsFileProblem {
    none,
    damaged,     // not a database, failed its check, or its table has another shape: move it aside
    unreadable,  // could not be opened or read at all (a folder, no permission, locked): leave it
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

    // Rows that cannot be read are skipped, each with an error line; the others are kept.
    static Opened open(const std::filesystem::path& path, Log& log);
    ~PrefsFile();

    PrefsFile(const PrefsFile&) = delete;
    PrefsFile& operator=(const PrefsFile&) = delete;

    // Each is one transaction; a failure writes an error line with SQLite's message.
    void save(const PrefEntry& entry);
    void erase_all();

private:
    PrefsFile(sqlite3* db, sqlite3_stmt* save_statement, sqlite3_stmt* erase_statement,
              std::string path, Log& log);
    // Steps the statement to its end; SQLite's message when it failed.
    std::optional<std::string> run(sqlite3_stmt* statement);

    sqlite3* db_;
    sqlite3_stmt* save_;  // kept prepared: every set runs it
    sqlite3_stmt* erase_all_;
    std::string path_;
    Log& log_;
};

}  // namespace engine
