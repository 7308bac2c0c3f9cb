#pragma once

#include <filesystem>
#include <vector>

namespace kit {

// The places the game's data files may live, in the order they are tried: the folder named by
// TAMBERLO_DATA_DIR when it is set and not empty (then the only one), else the installed data
// beside the binary (<prefix>/share/tamberlo for <prefix>/bin/tamberlo), then the data folder of
// the source tree the binary was built in, found from the build folder.
std::vector<std::filesystem::path> data_folder_candidates();

// The first candidate that exists; the first candidate when none does, so that what reads from
// it names a place the data should be.
std::filesystem::path data_folder();

// Whether data_folder() is a folder that exists.
bool data_folder_found();

}  // namespace kit
