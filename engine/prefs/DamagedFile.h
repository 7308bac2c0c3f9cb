#pragma once

#include <filesystem>
#include <string>

namespace engine {

struct MovedAside {
    std::filesystem::path moved_to;  // the new name of the file itself, when it moved
    std::string error;               // empty when the file and all its companions moved
};

// Moves a damaged store file out of the way, under "NAME.damaged-YYYYMMDD-HHMMSS" beside it
// ("-2", "-3"... added when that name is taken), so that nothing in it is lost and a fresh file
// can take its place. Its SQLite companions (-wal, -shm, -journal) move with it: left behind,
// they would be taken for part of the fresh file.
MovedAside move_damaged_file_aside(const std::filesystem::path& file);

}  // namespace engine
