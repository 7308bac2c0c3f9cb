#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The sizes data files are measured in.
constexpr std::uintmax_t kilobytes = 1024;
constexpr std::uintmax_t megabytes = 1024 * kilobytes;

// The wording for a file that is missing, or is no file the game can read: a folder, a device,
// one it may not read or one whose reading fails.
inline constexpr std::string_view cannot_be_opened = "cannot be opened";

// What reading a whole file gave: its bytes, or why there are none.
struct FileContents {
    std::optional<std::string> bytes;
    // Set when there are no bytes; phrased to follow the file's name.
    std::string problem;

    // Missing or unreadable, as opposed to refused for its size: loaders that had words of their
    // own for a missing file keep them for all of these.
    bool could_not_open() const { return !bytes && problem == cannot_be_opened; }
};

// Reads a whole file, which must be an ordinary file of at most `largest` bytes; never throws.
// A larger file is refused before anything of it is read, with a problem that gives both sizes,
// so that a damaged or hostile file cannot take the memory of the game.
FileContents read_data_file(const std::filesystem::path& file, std::uintmax_t largest);

// "4 MB", "12 KB", "17 bytes": a limit as a person reads it, rounded down.
std::string size_text(std::uintmax_t bytes);

}  // namespace engine
