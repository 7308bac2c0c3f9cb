/*
 * Picks the save folder from the command line, XDG_DATA_HOME and HOME, the first usable one
 * winning. The choice works on values passed in; the overload at the end reads the environment.
 */
#include "app/SaveFolder.h"

#include <cstdlib>

namespace app {

namespace {
// A variable set to an empty string counts as unset.
bool usable(const char* variable) {
    return variable && *variable;
}
}  // namespace

std::optional<std::filesystem::path> choose_save_folder(
    const std::optional<std::filesystem::path>& from_command_line, const char* xdg_data_home,
    const char* home) {
    // Taken as given, without "tamberlo" added.
    if (from_command_line) return from_command_line;
    // The XDG rules say a relative value is to be ignored.
    if (usable(xdg_data_home) && std::filesystem::path(xdg_data_home).is_absolute()) {
        return std::filesystem::path(xdg_data_home) / "tamberlo";
    }
    if (usable(home)) return std::filesystem::path(home) / ".local" / "share" / "tamberlo";
    return std::nullopt;
}

std::optional<std::filesystem::path> choose_save_folder(
    const std::optional<std::filesystem::path>& from_command_line) {
    return choose_save_folder(from_command_line, std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
}

}  // namespace app
