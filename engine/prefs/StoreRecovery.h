#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/prefs/PreferenceStore.h"

namespace engine {

struct RecoveredEntries {
    std::vector<PrefEntry> entries;
    // Where the entries came from, to end a log line: "kept all 39 entries still in it".
    std::string summary;
    // The last good copy was looked at and is damaged itself: the opener moves it aside, so that
    // the next copy does not write over what is left in it.
    bool copy_damaged = false;
};

// What can be brought back of a save that cannot be used as it is: every row still readable in
// it and, when that is not all of it, the last good copy beneath them (a row still readable is
// newer than the copy, so it wins). Only with neither is nothing brought back.
RecoveredEntries recover_entries(const std::filesystem::path& save);

// The last good copy alone, for a save that has gone missing.
RecoveredEntries entries_of_last_good_copy(const std::filesystem::path& save);

}  // namespace engine
