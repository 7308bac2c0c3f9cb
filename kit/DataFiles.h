#pragma once

#include <filesystem>

namespace kit {

// Where the game's data files live: TAMBERLO_DATA_DIR when it is set and not empty, else the
// source tree's data folder the build was made from.
std::filesystem::path data_folder();

}  // namespace kit
