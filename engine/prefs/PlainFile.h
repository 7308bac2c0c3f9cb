#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// A save holds a few hundred small entries, its log a few thousand pages at most; a file far
// larger than that is no part of a save of ours, and reading it would cost more than it could
// give back.
inline constexpr std::uintmax_t largest_save_part = 64 * 1024 * 1024;

// Why something stands where a save's file should be that is not a plain file ("is a folder",
// "is not a regular file"); nothing when a plain file is there or nothing is.
std::optional<std::string> not_a_plain_file(const std::filesystem::path& path);

struct FileBytes {
    std::optional<std::string> bytes;  // the whole file, when it could be read
    std::string problem;               // why it could not, empty when it is simply not there
};

// Reads a whole plain file of at most `most_bytes`, without throwing: a folder, a device, a
// pipe, a file too large or one that cannot be read gives no bytes and the reason.
FileBytes read_plain_file(const std::filesystem::path& path, std::uintmax_t most_bytes);

}  // namespace engine
