#pragma once

#include <filesystem>
#include <optional>

namespace app {

// Where the game keeps its save: the folder given on the command line, else the XDG data folder
// ($XDG_DATA_HOME, when it is an absolute path, else $HOME/.local/share) with "tamberlo" in it.
// Nothing when no folder can be told (no option, no usable variable).
std::optional<std::filesystem::path> choose_save_folder(
    const std::optional<std::filesystem::path>& from_command_line, const char* xdg_data_home,
    const char* home);

// The same, read from this process's environment.
std::optional<std::filesystem::path> choose_save_folder(
    const std::optional<std::filesystem::path>& from_command_line);

}  // namespace app
