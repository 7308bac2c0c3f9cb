/*
 * Decides which preference entries a store starts with when its save is damaged or gone. Rows are
 * read out of the save first. Unless that read was complete, the last good copy is read too, and
 * the two sets are merged by key with the newer file winning. Each path also builds a log phrase
 * and reports whether the copy itself was damaged.
 */
#include "engine/prefs/StoreRecovery.h"

#include <chrono>
#include <ctime>
#include <map>
#include <system_error>

#include "engine/app/FileTime.h"
#include "engine/prefs/Salvage.h"
#include "engine/prefs/SaveKeeper.h"

namespace engine {
namespace {

std::string entries_text(std::size_t count) {
    return std::to_string(count) + (count == 1 ? " entry" : " entries");
}

// When the copy was taken, in local time, from its file's date.
std::string taken_at(const std::filesystem::path& copy) {
    // With an error code the date lookup doesn't throw, so a date that can't be read costs the
    // summary its time but not the recovery.
    std::error_code error;
    const auto written = std::filesystem::last_write_time(copy, error);
    if (error) return "an unknown time";
    const auto system = system_time_of(written);
    const std::time_t seconds = std::chrono::system_clock::to_time_t(system);
    std::tm local{};
    localtime_r(&seconds, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    return text;
}

struct Copy {
    bool exists = false;
    SalvagedEntries read;
    std::string taken;
    std::filesystem::file_time_type written;
};

Copy read_last_good_copy(const std::filesystem::path& save) {
    const std::filesystem::path copy = last_good_copy_of(save);
    Copy result;
    std::error_code error;
    // A path that can't be examined also gives false here, and so counts as no copy.
    result.exists = std::filesystem::is_regular_file(copy, error);
    if (!result.exists) return result;
    result.read = salvage_entries(copy);
    result.taken = taken_at(copy);
    result.written = result.read.written;
    return result;
}

// Entries of `over` go in second and replace those with the same key. With a=1, b=2 under b=3, c=4
// the result is a=1, b=3, c=4, sorted by key.
std::vector<PrefEntry> overlaid(std::vector<PrefEntry> under, std::vector<PrefEntry> over) {
    std::map<std::string, PrefEntry> by_key;
    for (PrefEntry& entry : under) by_key.insert_or_assign(entry.key, std::move(entry));
    for (PrefEntry& entry : over) by_key.insert_or_assign(entry.key, std::move(entry));
    std::vector<PrefEntry> entries;
    for (auto& [key, entry] : by_key) entries.push_back(std::move(entry));
    return entries;
}

// What the summary says of a copy that gave nothing; `as_well` when the save is damaged too.
std::string no_copy(const Copy& copy, bool as_well) {
    if (!copy.exists) return "there is no last good copy";
    return std::string("the last good copy is damaged") + (as_well ? " as well" : "") + " (" +
           copy.read.problem + ")";
}

// Counts the entries, so it must run before they are moved out of the copy.
std::string copy_restored(const Copy& copy) {
    const bool damaged = !copy.read.complete;
    return std::string(damaged ? "restored what could be read of the damaged last good copy of "
                               : "restored the last good copy of ") +
           copy.taken + " (" + entries_text(copy.read.entries.size()) + ")";
}

}  // namespace

RecoveredEntries recover_entries(const std::filesystem::path& save) {
    SalvagedEntries still_there = salvage_entries(save);
    // Counted now because the returns below move the entries away before the count is written into
    // the summary.
    const std::size_t readable = still_there.entries.size();
    if (still_there.complete) {
        return {std::move(still_there.entries),
                "kept all " + entries_text(readable) + " still in it"};
    }
    Copy copy = read_last_good_copy(save);
    const bool copy_damaged = copy.exists && !copy.read.complete;
    // Even a damaged copy is used, as long as some entries came out of it.
    if (copy.exists && !copy.read.entries.empty()) {
        std::string summary = copy_restored(copy);
        if (readable == 0) return {std::move(copy.read.entries), summary, copy_damaged};
        // What is newer wins: the rows still readable, unless they were written before the copy
        // (a save whose log was lost is only as new as its last fold).
        const bool rows_newer = still_there.written > copy.written;
        // The wording follows the merge: "under the 12 entries" means the save's rows replaced the
        // copy's. With equal dates `rows_newer` is false and the copy wins.
        summary += rows_newer ? " under the " : " over the ";
        summary += entries_text(readable) + " still readable in it";
        return {rows_newer ? overlaid(std::move(copy.read.entries), std::move(still_there.entries))
                           : overlaid(std::move(still_there.entries), std::move(copy.read.entries)),
                summary, copy_damaged};
    }
    // From here on the copy is absent or gave no entries, so the save's own rows are all there is.
    if (readable > 0) {
        return {std::move(still_there.entries),
                "kept the " + entries_text(readable) + " still readable in it (" +
                    no_copy(copy, true) + ")",
                copy_damaged};
    }
    return {{},
            "started a fresh store (nothing in it could be read and " + no_copy(copy, true) + ")",
            copy_damaged};
}

RecoveredEntries entries_of_last_good_copy(const std::filesystem::path& save) {
    Copy copy = read_last_good_copy(save);
    if (!copy.exists) return {{}, "there is no last good copy"};
    const bool copy_damaged = !copy.read.complete;
    // A damaged copy that still gave entries goes on to be restored. A complete but empty one does
    // too, as "0 entries".
    if (copy_damaged && copy.read.entries.empty()) {
        return {{}, "started a fresh store (" + no_copy(copy, false) + ")", true};
    }
    std::string summary = copy_restored(copy);
    return {std::move(copy.read.entries), std::move(summary), copy_damaged};
}

}  // namespace engine
