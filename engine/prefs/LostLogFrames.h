#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// After the game stopped dead, SQLite rebuilds its index of the write-ahead log from the log
// alone and stops, without a word, at the first frame it cannot take (garbage in its body, or a
// log cut short), dropping every change from there on. The index the game left behind
// ("save.db-shm", read before SQLite opens the save and throws it away) still says how many
// frames had been committed: when the log now holds fewer that SQLite would take, committed
// changes are lost, and this says how many frames. A torn last write of a game killed in the
// middle of it was never committed and is no loss; an index that is itself damaged, or that
// belongs to another generation of the log, tells nothing, and so does a log another process is
// connected to. To be asked before this process connects to the save.
std::optional<std::string> lost_log_frames(const std::filesystem::path& save);

// The same on the bytes of the log and of its index.
std::optional<std::string> lost_log_frames(const std::string& log, const std::string& index);

}  // namespace engine
