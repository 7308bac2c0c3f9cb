#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"

namespace engine {

enum class PrefType { int_value, float_value, string_value };

struct PrefEntry {
    std::string key;
    PrefType type;
    int int_value = 0;
    float float_value = 0;
    std::string string_value;
};

// Where a store keeps what it is told.
enum class SaveMode {
    on_disk,    // every set is written through to the save file
    read_only,  // the save was read, but this run may not change it
    in_memory,  // nothing reaches a file
};

class PrefsFile;
class SaveFileStore;

// A persistent map from a string key to one int, float or string. Every entry is held in memory,
// so reads never touch the disk; every set is written through to the SQLite file at once, in a
// transaction of its own, so a value that was set survives the process being killed right after.
// The slow work (folding the write-ahead log into the file, the last good copy) is done on a
// background connection, so no set waits for a disk sync. Nothing here throws: problems with
// the file become error lines in the log and a warning for the player, and the game goes on with
// the values it has in memory.
class PreferenceStore {
public:
    // A store that is meant to stay in memory (tests).
    static std::unique_ptr<PreferenceStore> open_in_memory(Log& log);
    // A store in memory standing in for a save that cannot be used; `warning` tells the player.
    static std::unique_ptr<PreferenceStore> open_unsaved(Log& log, std::string warning,
                                                         std::vector<PrefEntry> entries = {},
                                                         SaveMode mode = SaveMode::in_memory);
    // Opens (creating folders and file as needed) the store file. A damaged file is moved aside
    // under a name that says so (e.g. "save.db.damaged-20261223-090102", with its -wal, -shm
    // and -journal companions), after every entry still readable in it has been taken; when
    // that is not all of it, the last good copy ("save.db.last-good") fills in the rest. One
    // error line says what happened. A missing save with a last good copy is restored from it.
    // A save that may not be written is read and played on, read-only. A path that cannot be
    // opened at all gives an error line and an in-memory store.
    static std::unique_ptr<PreferenceStore> open_file(const std::filesystem::path& file, Log& log);
    // The entries of a save, read without taking it, in a store that saves nothing.
    static std::unique_ptr<PreferenceStore> open_copy_of(const std::filesystem::path& file,
                                                         Log& log, std::string warning);
    ~PreferenceStore();

    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    bool has(std::string_view key) const;
    // A missing key, or a key that holds another type, yields the fallback.
    int get_int(std::string_view key, int fallback = 0) const;
    float get_float(std::string_view key, float fallback = 0.0f) const;
    std::string get_string(std::string_view key, std::string_view fallback = "") const;

    // Each replaces whatever type the key held, and answers whether the value reached the file.
    // A write the file refuses (disk full, read-only file, locked) keeps the new value in memory,
    // writes an error line naming the key, and is tried again at the next safe moment. Inside a
    // transaction a set answers false: its value reaches the file with the transaction's end.
    bool set_int(std::string_view key, int value);
    // A NaN is saved as SQL NULL and reads back, after a reopen, as a quiet NaN.
    bool set_float(std::string_view key, float value);
    bool set_string(std::string_view key, std::string_view value);

    // Every entry, sorted by key (byte order).
    std::vector<PrefEntry> entries() const;
    // Empties the store, as on a fresh install; answers whether the file was emptied too.
    bool clear();
    // The file path, or ":memory:".
    std::string location() const;

    // Several sets that belong together (a purchase: the weapon and its price) reach the file
    // together when the transaction ends, in one SQLite transaction, so that a kill leaves all
    // of them or none; reads see each value at once. A transaction opened inside another one
    // joins it. A group the file refuses is kept in memory and tried again, whole, at the next
    // safe moment, as a single set is.
    class Transaction {
    public:
        explicit Transaction(PreferenceStore& store);
        // Ends the transaction unless `commit` already did.
        ~Transaction();
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;

        // Ends the transaction; answers whether its sets reached the file (false inside an outer
        // transaction, whose end writes them).
        bool commit();

    private:
        PreferenceStore* store_;
    };

    SaveMode mode() const { return mode_; }
    // What the player must be told: empty while every change reaches the file (or for a store
    // meant to stay in memory), else why progress is not being saved.
    std::string warning() const;
    // Why the last set that did not reach the file failed.
    const std::string& last_failure() const { return last_failure_; }

    // The game is at a safe moment (its first-start values written, a scene change, a mission's
    // end, quitting): changes that could not be written are tried again, and in the background
    // the write-ahead log is folded into the file and the last good copy of the save is taken.
    void mark_safe_moment();
    // Waits for the background work asked so far (tests; quitting does it by itself).
    void wait_for_background_work();

private:
    // Builds the store over an opened file.
    friend class SaveFileStore;
    PreferenceStore(std::unique_ptr<PrefsFile> file, std::string location, SaveMode mode,
                    std::string warning);

    const PrefEntry* find(std::string_view key, PrefType type) const;
    bool set(PrefEntry entry);
    void adopt(std::vector<PrefEntry> entries);
    void retry_unsaved();
    bool end_transaction();
    // Writes the entries of these keys in one transaction; answers whether they reached the file.
    bool save_together(const std::set<std::string, std::less<>>& keys);

    std::unique_ptr<PrefsFile> file_;  // null unless on disk
    std::string location_;
    SaveMode mode_;
    std::string warning_;
    std::string last_failure_;
    // Keys whose value in memory has not reached the file, and whether an emptying has not.
    std::set<std::string, std::less<>> unsaved_;
    bool clear_unsaved_ = false;
    // Open transactions, and the keys set inside them that wait for the outermost one's end.
    int open_transactions_ = 0;
    std::set<std::string, std::less<>> pending_;
    std::map<std::string, PrefEntry, std::less<>> entries_;
};

}  // namespace engine
