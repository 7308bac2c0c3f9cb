#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/prefs/PreferenceStore.h"

namespace engine {

struct SalvagedEntries {
    std::vector<PrefEntry> entries;
    // Every row of the file and of its log was read: what they hold is all there.
    bool complete = false;
    // Why the reading stopped short, when it did.
    std::string problem;
    // When what was read was last written: the log's date, or the file's when the log could not
    // be used.
    std::filesystem::file_time_type written;
};

// A write-ahead log that is there but is no log at all (not SQLite's header): SQLite would pass
// over it in silence, and with it every change it held.
bool is_damaged_log(const std::filesystem::path& file);

// Reads what SQLite can still read of a store file, damaged or not, without touching it: the
// file and its write-ahead log are copied aside and read there. A header that no longer says
// what the file is gets a sound one (SQLite's own layout, with the page size the log or the file
// itself gives); a damaged page costs only the rows on it, since the rows are read past it, by
// row number and through the key index.
SalvagedEntries salvage_entries(const std::filesystem::path& file);

}  // namespace engine
