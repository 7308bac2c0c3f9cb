// The ways a save file is opened: as it is, recovered when damaged or missing, read-only when it
// may not be written, or not at all.

#include <unistd.h>

#include <optional>
#include <system_error>
#include <utility>

#include "engine/prefs/DamagedFile.h"
#include "engine/prefs/LostLogFrames.h"
#include "engine/prefs/PlainFile.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/prefs/PrefsFile.h"
#include "engine/prefs/Salvage.h"
#include "engine/prefs/SaveKeeper.h"
#include "engine/prefs/StoreRecovery.h"

namespace engine {

// PreferenceStore names this class as its friend, which lets the free functions below build a
// store over a file through the private constructor and adopt.
class SaveFileStore {
public:
    // The entries must be those the file already holds, since adopt does not write them.
    static std::unique_ptr<PreferenceStore> make(std::unique_ptr<PrefsFile> file,
                                                 const std::string& location,
                                                 std::vector<PrefEntry> entries) {
        std::unique_ptr<PreferenceStore> store(
            new PreferenceStore(std::move(file), location, SaveMode::on_disk, ""));
        store->adopt(std::move(entries));
        return store;
    }
};

namespace {

constexpr const char* not_saved = "progress will not be saved: ";

// Appends to the file name itself, so "save.db" and "-wal" give "save.db-wal"; the path's /
// operator would name something inside a folder instead.
std::filesystem::path with_suffix(const std::filesystem::path& path, const char* suffix) {
    std::filesystem::path result = path;
    result += suffix;
    return result;
}

// An error while looking counts as not there, and nothing is thrown.
bool is_there(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::exists(path, error);
}

// A file that is missing or cannot be measured counts as 0 bytes, so a caller that must tell
// missing from empty has to ask is_there as well.
std::uintmax_t size_of(const std::filesystem::path& path) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    return error ? 0 : size;
}

// A folder, a device or a pipe where the save or one of its companions should be: SQLite cannot
// use it, and nothing there may be moved aside or written over.
std::optional<std::string> not_a_save_file(const std::filesystem::path& file) {
    // The empty suffix stands for the save itself, which the message calls "it"; a companion is
    // named, as in "save.db-wal is a folder".
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
        const std::filesystem::path part = with_suffix(file, suffix);
        if (auto problem = not_a_plain_file(part)) {
            return (*suffix ? part.filename().string() : std::string("it")) + " " + *problem;
        }
    }
    return std::nullopt;
}

// Why this run may not change the save, when it may not.
std::optional<std::string> read_only_reason(const std::filesystem::path& file) {
    // A bare file name has an empty parent path, which access would reject, so the current folder
    // is asked about instead. The folder matters even when the file can be written, because SQLite
    // creates its log beside the file and a damaged save is renamed there.
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
    if (access(folder.c_str(), W_OK) != 0) return "its folder cannot be written to";
    // A save that does not exist yet is no reason: it can be created in a writable folder.
    if (is_there(file) && access(file.c_str(), W_OK) != 0) return "the file cannot be written to";
    return std::nullopt;
}

// An empty save beside a log or a last good copy did not start empty: it was cut. (A save is
// empty and alone only when its first start was stopped before the table was made.)
bool cut_to_nothing(const std::filesystem::path& file) {
    // A save of 0 bytes with a log of 4096 bytes was cut; one of 0 bytes with neither a filled log
    // nor a copy is opened as a new save.
    return is_there(file) && size_of(file) == 0 &&
           (size_of(with_suffix(file, "-wal")) > 0 || is_there(last_good_copy_of(file)));
}

// Call only when the opening reported no problem, because the store takes over opened.file and
// treats opened.entries as saved.
std::unique_ptr<PreferenceStore> on_file(PrefsFile::Opened opened, const std::string& name,
                                         Log& log) {
    std::unique_ptr<PreferenceStore> store =
        SaveFileStore::make(std::move(opened.file), name, std::move(opened.entries));
    log.debug("preference store: opened " + name + " with " +
              std::to_string(store->entries().size()) + " entries");
    return store;
}

// Never opens the save through PrefsFile. With no file there is nothing to read, and the store is
// a plain in-memory one; otherwise the entries are read and the mode becomes read_only, which also
// sets the reason last_failure gives.
std::unique_ptr<PreferenceStore> read_only(const std::filesystem::path& file, Log& log,
                                           const std::string& reason) {
    const std::string name = file.string();
    if (!is_there(file)) {
        log.error("preference store: cannot create " + name + " (" + reason +
                  "); using an in-memory store, nothing will be saved");
        return PreferenceStore::open_unsaved(log, not_saved + reason);
    }
    RecoveredEntries read = recover_entries(file);
    log.error("preference store: " + name + " is read-only (" + reason + "); playing on the " +
              std::to_string(read.entries.size()) +
              " entries read from it, but nothing this run changes will be kept");
    return PreferenceStore::open_unsaved(log, std::string(not_saved) + "the save is read-only",
                                         std::move(read.entries), SaveMode::read_only);
}

// Leaves whatever stands at the path alone. Entries already recovered can be handed in, so the
// player still has them for this run.
std::unique_ptr<PreferenceStore> unsaved(Log& log, const std::string& name,
                                         const std::string& reason,
                                         std::vector<PrefEntry> entries = {}) {
    log.error("preference store: cannot open " + name + " (" + reason +
              "); using an in-memory store, nothing will be saved");
    return PreferenceStore::open_unsaved(log, not_saved + reason, std::move(entries));
}

// A damaged last good copy goes aside as the damaged save does, before a new copy can take its
// name; answers what to add to the line that says what happened.
std::string move_damaged_copy_aside(const std::filesystem::path& file,
                                    const RecoveredEntries& recovered) {
    if (!recovered.copy_damaged) return "";
    const MovedAside moved = move_damaged_file_aside(last_good_copy_of(file));
    if (!moved.error.empty()) {
        return "; the damaged last good copy cannot be moved aside (" + moved.error + ")";
    }
    return "; moved the damaged last good copy to " + moved.moved_to.string();
}

// Takes what can be had of the damaged file, moves it aside and writes what was had into a
// fresh file, which becomes the new last good copy.
std::unique_ptr<PreferenceStore> recover(const std::filesystem::path& file, Log& log,
                                         const std::string& reason) {
    const std::string name = file.string();
    // Must come before the move, which takes the file away from the name it is read under.
    RecoveredEntries recovered = recover_entries(file);
    const MovedAside moved = move_damaged_file_aside(file);
    // With the damaged file still in its place, no fresh one may be opened over it, so the run
    // plays on the recovered entries in memory.
    if (!moved.error.empty()) {
        log.error("preference store: " + name + " is damaged (" + reason +
                  ") and cannot be moved aside (" + moved.error + "); " + recovered.summary +
                  ", using an in-memory store, nothing will be saved");
        return PreferenceStore::open_unsaved(log, std::string(not_saved) + "the save is damaged",
                                             std::move(recovered.entries));
    }
    // The name is free now, so this creates a new file and inserts the recovered entries in the
    // same transaction as the table. They are passed without being moved, because the failure
    // branch below still needs them.
    PrefsFile::Opened opened = PrefsFile::open(file, log, recovered.entries);
    if (opened.problem != PrefsFileProblem::none) {
        return unsaved(log, name, opened.reason, std::move(recovered.entries));
    }
    // Done only once the fresh file holds the entries, and before mark_safe_moment below asks for
    // a new copy under the same name.
    const std::string copy_moved = move_damaged_copy_aside(file, recovered);
    log.error("preference store: " + name + " is damaged (" + reason + "); moved it to " +
              moved.moved_to.string() + " and " + recovered.summary + copy_moved);
    std::unique_ptr<PreferenceStore> store = on_file(std::move(opened), name, log);
    store->mark_safe_moment();
    return store;
}

// Works as recover does, but with no file to move aside: the entries of the last good copy go into
// a new save, and the copy keeps its place unless it was found damaged.
std::unique_ptr<PreferenceStore> restore_missing(const std::filesystem::path& file, Log& log) {
    const std::string name = file.string();
    RecoveredEntries restored = entries_of_last_good_copy(file);
    PrefsFile::Opened opened = PrefsFile::open(file, log, restored.entries);
    if (opened.problem != PrefsFileProblem::none) {
        return unsaved(log, name, opened.reason, std::move(restored.entries));
    }
    const std::string copy_moved = move_damaged_copy_aside(file, restored);
    log.error("preference store: " + name + " is missing; " + restored.summary + copy_moved);
    return on_file(std::move(opened), name, log);
}

}  // namespace

// The order of the checks matters. What is not a plain file is turned away first, then a save that
// may not be written, because the recoveries after that move and create files. PrefsFile::open
// comes last, since it may create or change the save.
std::unique_ptr<PreferenceStore> PreferenceStore::open_file(const std::filesystem::path& file,
                                                            Log& log) {
    const std::string name = file.string();
    std::error_code error;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), error);
    if (error) {
        log.error("preference store: cannot create the folder of " + name + " (" + error.message() +
                  "); using an in-memory store, nothing will be saved");
        return open_unsaved(log, not_saved + ("cannot create the save folder: " + error.message()));
    }
    if (auto reason = not_a_save_file(file)) return unsaved(log, name, *reason);
    if (auto reason = read_only_reason(file)) return read_only(file, log, *reason);
    // Has to be caught before SQLite opens the file, because SQLite takes an empty file for a
    // valid new database and would report no damage.
    if (cut_to_nothing(file)) return recover(file, log, "it is empty");
    // SQLite replays a log only up to its last valid commit and passes over the rest without an
    // error, so the log is examined before the file is opened.
    if (is_damaged_log(file)) return recover(file, log, "its write-ahead log is damaged");
    if (auto lost = lost_log_frames(file)) return recover(file, log, *lost);
    // Otherwise the opening below would create an empty save and the player would start from
    // nothing despite the copy.
    if (!is_there(file) && is_there(last_good_copy_of(file))) return restore_missing(file, log);

    PrefsFile::Opened opened = PrefsFile::open(file, log);
    // Damage found only now, by the integrity check or while loading, takes the same way as damage
    // found above. An unreadable file says nothing about its content, so it stays where it is and
    // the run goes on in memory.
    switch (opened.problem) {
        case PrefsFileProblem::none:
            return on_file(std::move(opened), name, log);
        case PrefsFileProblem::damaged:
            return recover(file, log, opened.reason);
        case PrefsFileProblem::read_only:
            return read_only(file, log, opened.reason);
        case PrefsFileProblem::unreadable:
            break;
    }
    return unsaved(log, name, opened.reason);
}

// Moves nothing aside and opens no PrefsFile, so sets in the store returned never reach this save.
// A missing file gives an empty store.
std::unique_ptr<PreferenceStore> PreferenceStore::open_copy_of(const std::filesystem::path& file,
                                                               Log& log, std::string warning) {
    std::vector<PrefEntry> entries;
    if (is_there(file)) entries = recover_entries(file).entries;
    // Logged before the return, which moves the warning and the entries away.
    log.error("preference store: " + warning + "; playing on " + std::to_string(entries.size()) +
              " entries read from " + file.string());
    return open_unsaved(log, std::move(warning), std::move(entries));
}

}  // namespace engine
