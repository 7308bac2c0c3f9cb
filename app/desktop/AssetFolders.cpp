/*
 * Finds a data folder from where the binary lies, trying the installed layout before the build
 * folder.
 */
#include "app/desktop/AssetFolders.h"

#include <SDL.h>

namespace desktop {

std::filesystem::path asset_folder(const std::string& name) {
    std::filesystem::path binary_folder = ".";
    // SDL's string must be freed by the caller; on null the current folder stands in.
    if (char* base = SDL_GetBasePath()) {
        binary_folder = base;
        SDL_free(base);
    }
    const std::filesystem::path installed = binary_folder / ".." / "share" / "tamberlo" / name;
    const std::filesystem::path built = binary_folder / name;
    // With an error code, is_directory answers false instead of throwing.
    std::error_code error;
    if (std::filesystem::is_directory(installed, error)) return installed.lexically_normal();
    if (std::filesystem::is_directory(built, error)) return built.lexically_normal();
    return installed.lexically_normal();
}

}  // namespace desktop
