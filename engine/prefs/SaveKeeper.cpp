#include "engine/prefs/SaveKeeper.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <cstring>

#include <optional>
#include <system_error>
#include <utility>

#include "engine/prefs/Sqlite.h"

namespace engine {
namespace {

constexpr int busy_timeout_ms = 5000;
constexpr int background_niceness = 10;

// The copy is written beside its final name and renamed over it only once it is whole and has
// passed its check, so a kill at any moment leaves the previous copy or the new one. The name
// carries the process, so two processes on one save never write the same unfinished copy.
constexpr std::string_view unfinished_mark = "-new-";

std::filesystem::path unfinished_copy_of(const std::filesystem::path& copy, pid_t process) {
    std::filesystem::path unfinished = copy;
    unfinished += std::string(unfinished_mark) + std::to_string(process);
    return unfinished;
}

void remove_with_journal(const std::filesystem::path& file) {
    std::error_code ignored;
    std::filesystem::remove(file, ignored);
    std::filesystem::path journal = file;
    journal += "-journal";
    std::filesystem::remove(journal, ignored);
}

sqlite::Step sync_file(const std::filesystem::path& file) {
    const int fd = ::open(file.c_str(), O_RDONLY);
    const bool synced = fd >= 0 && fsync(fd) == 0;
    const int reason = errno;  // before the close can change it
    if (fd >= 0) ::close(fd);
    if (synced) return std::nullopt;
    return sqlite::Failure{SQLITE_IOERR, std::strerror(reason)};
}

// Makes the rename itself survive a power cut, as the copy's content already does.
void sync_folder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    fsync(fd);
    ::close(fd);
}

sqlite::Step backup_into(sqlite3* source, sqlite3* target) {
    sqlite3_backup* backup = sqlite3_backup_init(target, "main", source, "main");
    if (!backup) return sqlite::failure_of(target, sqlite3_errcode(target));
    const int stepped = sqlite3_backup_step(backup, -1);
    const int finished = sqlite3_backup_finish(backup);
    // A failed step sets no message on either connection (the source's reads "not an error"):
    // the code itself says what went wrong.
    if (stepped != SQLITE_DONE) return sqlite::Failure{stepped, sqlite3_errstr(stepped)};
    if (finished != SQLITE_OK) return sqlite::failure_of(target, finished);
    return std::nullopt;
}

sqlite::Step open_save(const std::filesystem::path& save, sqlite::Database& db) {
    if (sqlite::Step failure = sqlite::open(save.string(), SQLITE_OPEN_READWRITE, db)) {
        return failure;
    }
    // The game's own connection folds the log in when it closes; this one never does. Away from
    // the frame, it can wait for a lock as long as it takes another program to let go.
    sqlite3_db_config(db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_busy_timeout(db.get(), busy_timeout_ms);
    // A connection finds the write-ahead log only once it has read from the file; until then a
    // checkpoint does nothing at all.
    return sqlite::execute(db.get(), "SELECT 1 FROM sqlite_master LIMIT 1");
}

// Once the log is folded in whole, the next write starts it again from the top and syncs its new
// header. One write here makes this thread pay that sync instead of the next set of a frame: the
// save's version number written back as it stands (SQLite skips rewriting a row that is
// unchanged, but always writes the header page this goes to), which changes nothing in the save.
sqlite::Step start_log_afresh(sqlite3* db) {
    std::string read;
    if (sqlite::Step failure = sqlite::query_text(db, "PRAGMA user_version", read)) {
        return failure;
    }
    int version = 0;
    const auto [end, error] = std::from_chars(read.data(), read.data() + read.size(), version);
    if (error != std::errc{} || end != read.data() + read.size()) {
        return sqlite::Failure{SQLITE_MISMATCH, "the save's version is not a number: " + read};
    }
    return sqlite::execute(db, ("PRAGMA user_version = " + std::to_string(version)).c_str());
}

// Folds the log into the save; a log folded in whole is started afresh.
sqlite::Step fold_log(sqlite3* db) {
    int log_frames = 0;
    int folded_frames = 0;
    const int folded = sqlite3_wal_checkpoint_v2(db, "main", SQLITE_CHECKPOINT_PASSIVE, &log_frames,
                                                 &folded_frames);
    if (folded != SQLITE_OK) return sqlite::failure_of(db, folded);
    if (log_frames > 0 && folded_frames == log_frames) return start_log_afresh(db);
    return std::nullopt;
}

// Unfinished copies of processes that are gone, stopped in the middle of a copy.
void remove_abandoned_copies(const std::filesystem::path& copy) {
    const std::string prefix = copy.filename().string() + std::string(unfinished_mark);
    std::error_code error;
    const std::filesystem::path folder = copy.has_parent_path() ? copy.parent_path() : ".";
    // Stepped with an error code: a range-for would throw on a folder that fails mid-listing.
    for (std::filesystem::directory_iterator item(folder, error), last; !error && item != last;
         item.increment(error)) {
        const std::string name = item->path().filename().string();
        if (!name.starts_with(prefix)) continue;
        const std::string process =
            name.substr(prefix.size(), name.find('-', prefix.size()) - prefix.size());
        char* digits_end = nullptr;
        const long pid = std::strtol(process.c_str(), &digits_end, 10);
        if (pid <= 0 || *digits_end != '\0') continue;
        std::error_code ignored;
        if (kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH) {
            std::filesystem::remove(item->path(), ignored);
        }
    }
}

sqlite::Step take_copy(sqlite3* source, const std::filesystem::path& copy) {
    remove_abandoned_copies(copy);
    const std::filesystem::path unfinished = unfinished_copy_of(copy, getpid());
    remove_with_journal(unfinished);
    sqlite::Database target;
    if (sqlite::Step failure =
            sqlite::open(unfinished.string(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, target)) {
        return failure;
    }
    // The copy needs no journal of its own: it is written under a name nobody reads, synced
    // once when whole and only then renamed, so each copy costs the disk two syncs.
    sqlite::execute(target.get(), "PRAGMA journal_mode = OFF");
    sqlite::execute(target.get(), "PRAGMA synchronous = OFF");
    sqlite::Step failure = backup_into(source, target.get());
    if (!failure) failure = sqlite::check_integrity(target.get());
    target.reset();
    if (!failure) failure = sync_file(unfinished);
    if (failure) {
        remove_with_journal(unfinished);
        return failure;
    }
    std::error_code error;
    std::filesystem::rename(unfinished, copy, error);
    if (error) return sqlite::Failure{SQLITE_IOERR, error.message()};
    sync_folder(copy.has_parent_path() ? copy.parent_path() : ".");
    return std::nullopt;
}

}  // namespace

std::filesystem::path last_good_copy_of(const std::filesystem::path& save) {
    std::filesystem::path copy = save;
    copy += ".last-good";
    return copy;
}

#ifdef __EMSCRIPTEN__
// A page has no threads: the work is done when asked. The save lives in memory there, and the
// page copies it to the browser's storage on its own, so the work costs no disk waits.
SaveKeeper::SaveKeeper(std::filesystem::path save, std::filesystem::path copy)
    : save_(std::move(save)), copy_(std::move(copy)) {}

SaveKeeper::~SaveKeeper() = default;

void SaveKeeper::request_checkpoint() {
    work_on(true, false);
}

void SaveKeeper::request_copy() {
    work_on(false, true);
}

void SaveKeeper::wait_until_idle() {}
#else
SaveKeeper::SaveKeeper(std::filesystem::path save, std::filesystem::path copy)
    : save_(std::move(save)), copy_(std::move(copy)), thread_([this] { run(); }) {}

SaveKeeper::~SaveKeeper() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

void SaveKeeper::request_checkpoint() {
    {
        std::lock_guard lock(mutex_);
        checkpoint_wanted_ = true;
    }
    wake_.notify_one();
}

void SaveKeeper::request_copy() {
    {
        std::lock_guard lock(mutex_);
        copy_wanted_ = true;
    }
    wake_.notify_one();
}

void SaveKeeper::wait_until_idle() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return !working_ && !checkpoint_wanted_ && !copy_wanted_; });
}
#endif

std::vector<std::string> SaveKeeper::take_problems() {
    if (!has_problems_.load(std::memory_order_acquire)) return {};
    std::lock_guard lock(mutex_);
    has_problems_.store(false, std::memory_order_relaxed);
    return std::exchange(problems_, {});
}

void SaveKeeper::run() {
    // The frame comes first: on a machine with one core free, this work waits for it.
    setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), background_niceness);
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || checkpoint_wanted_ || copy_wanted_; });
        if (!checkpoint_wanted_ && !copy_wanted_) return;  // stopping, with nothing left to do
        const bool checkpoint = std::exchange(checkpoint_wanted_, false);
        const bool copy = std::exchange(copy_wanted_, false);
        working_ = true;
        lock.unlock();
        work_on(checkpoint, copy);
        lock.lock();
        working_ = false;
        idle_.notify_all();
    }
}

void SaveKeeper::work_on(bool checkpoint, bool copy) {
    std::vector<std::string> problems;
    sqlite::Database db;
    if (sqlite::Step failure = open_save(save_, db)) {
        problems.push_back("cannot reach " + save_.string() + ": " + failure->message);
    }
    // Passive: it never holds up the game's own writes, which go on while it runs.
    if (db && checkpoint) {
        const sqlite::Step failure = fold_log(db.get());
        if (failure && (failure->code & 0xff) != SQLITE_BUSY) {
            problems.push_back("could not fold the write-ahead log into " + save_.string() + ": " +
                               failure->message);
        }
    }
    if (db && copy) {
        if (sqlite::Step failure = take_copy(db.get(), copy_)) {
            problems.push_back("could not take the last good copy " + copy_.string() + ": " +
                               failure->message);
        }
    }
    if (problems.empty()) return;
    std::lock_guard lock(mutex_);
    problems_.insert(problems_.end(), problems.begin(), problems.end());
    has_problems_.store(true, std::memory_order_release);
}

}  // namespace engine
