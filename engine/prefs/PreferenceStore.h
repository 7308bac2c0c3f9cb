#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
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

class PrefsFile;

// A persistent map from a string key to one int, float or string. Every entry is held in memory,
// so reads never touch the disk; every set is written through to the SQLite file at once, in a
// transaction of its own, so a value that was set survives the process being killed right after.
// Nothing here throws: problems with the file become error lines in the log, and the game goes on
// with the values it has in memory.
class PreferenceStore {
public:
    static std::unique_ptr<PreferenceStore> open_in_memory(Log& log);
    // Opens (creating folders and file as needed) the store file. A damaged file is moved aside
    // under a name that says so (e.g. "save.db.damaged-20261223-090102", with its -wal, -shm and
    // -journal companions), an error line says what happened and where it went, and a fresh empty
    // store is used. A path that cannot be opened at all gives an error line and an in-memory
    // store.
    static std::unique_ptr<PreferenceStore> open_file(const std::filesystem::path& file, Log& log);
    ~PreferenceStore();

    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    bool has(std::string_view key) const;
    // A missing key, or a key that holds another type, yields the fallback.
    int get_int(std::string_view key, int fallback = 0) const;
    float get_float(std::string_view key, float fallback = 0.0f) const;
    std::string get_string(std::string_view key, std::string_view fallback = "") const;

    // Each replaces whatever type the key held. A write the file refuses (disk full, read-only
    // file) keeps the new value in memory and writes an error line naming the key.
    void set_int(std::string_view key, int value);
    // A NaN is saved as SQL NULL and reads back, after a reopen, as a quiet NaN.
    void set_float(std::string_view key, float value);
    void set_string(std::string_view key, std::string_view value);

    // Every entry, sorted by key (byte order).
    std::vector<PrefEntry> entries() const;
    // Empties the store, as on a fresh install.
    void clear();
    // The file path, or ":memory:".
    std::string location() const;

private:
    PreferenceStore(std::unique_ptr<PrefsFile> file, std::string location);

    const PrefEntry* find(std::string_view key, PrefType type) const;
    void set(PrefEntry entry);

    std::unique_ptr<PrefsFile> file_;  // null for an in-memory store
    std::string location_;
    std::map<std::string, PrefEntry, std::less<>> entries_;
};

}  // namespace engine
