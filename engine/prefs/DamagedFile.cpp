/*
 * Moves a damaged file and its companions to an unused, timestamped name beside it, and reports
 * the new path or an error. A name is chosen that is free for the whole set, then the files are
 * renamed one by one; if one fails, those already moved are renamed back.
 */
#include "engine/prefs/DamagedFile.h"

#include <array>
#include <ctime>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

namespace engine {
namespace {

// SQLite's suffixes for a database's write-ahead log, shared memory and rollback journal.
constexpr std::array<std::string_view, 4> kCompanions = {"", "-wal", "-shm", "-journal"};
constexpr int kMaxNamesTried = 100;

std::filesystem::path with_suffix(const std::filesystem::path& path, std::string_view suffix) {
    std::filesystem::path result = path;
    result += suffix;
    return result;
}

// A dangling symbolic link counts as occupied, since the link itself is examined. So does a path
// that cannot be examined, for instance for lack of permission: only a clear absence makes a name
// free.
bool occupied(const std::filesystem::path& path) {
    std::error_code error;
    const auto status = std::filesystem::symlink_status(path, error);
    return std::filesystem::exists(status) ||
           (error && error != std::errc::no_such_file_or_directory);
}

// The companions' names must be free too, because a rename can silently replace an existing file.
bool name_is_free(const std::filesystem::path& base) {
    for (std::string_view companion : kCompanions) {
        if (occupied(with_suffix(base, companion))) return false;
    }
    return true;
}

std::string local_timestamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

// Later attempts append "-2" up to "-100" to the timestamped name; an empty path means all were
// taken.
std::filesystem::path free_name(const std::filesystem::path& file) {
    const std::filesystem::path stem = with_suffix(file, ".damaged-" + local_timestamp());
    for (int attempt = 1; attempt <= kMaxNamesTried; ++attempt) {
        std::filesystem::path candidate =
            attempt == 1 ? stem : with_suffix(stem, "-" + std::to_string(attempt));
        if (name_is_free(candidate)) return candidate;
    }
    return {};
}

}  // namespace

MovedAside move_damaged_file_aside(const std::filesystem::path& file) {
    MovedAside result;
    if (!occupied(file)) {
        result.error = "it is no longer there";
        return result;
    }
    const std::filesystem::path target = free_name(file);
    if (target.empty()) {
        result.error = "no free name to move it to";
        return result;
    }
    // All or nothing: a file parted from its log would lose what the log holds.
    std::vector<std::pair<std::filesystem::path, std::filesystem::path>> done;
    for (std::string_view companion : kCompanions) {
        const std::filesystem::path from = with_suffix(file, companion);
        if (!occupied(from)) continue;
        const std::filesystem::path to = with_suffix(target, companion);
        std::error_code error;
        std::filesystem::rename(from, to, error);
        if (error) {
            result.error = "could not move " + from.string() + ": " + error.message();
            // Undone last to first; errors here are ignored so that result.error keeps the
            // original cause, and moved_to stays unset.
            for (auto undo = done.rbegin(); undo != done.rend(); ++undo) {
                std::error_code ignored;
                std::filesystem::rename(undo->second, undo->first, ignored);
            }
            return result;
        }
        done.emplace_back(from, to);
    }
    result.moved_to = target;
    return result;
}

}  // namespace engine
