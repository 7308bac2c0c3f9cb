#include "kit/DataFiles.h"

#include <cstdlib>
#include <system_error>

namespace kit {

namespace {

// The folder of the running binary; empty when the system cannot say.
std::filesystem::path binary_folder() {
    std::error_code error;
    const std::filesystem::path binary = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path() : binary.parent_path();
}

bool is_folder(const std::filesystem::path& folder) {
    std::error_code error;
    return std::filesystem::is_directory(folder, error);
}

}  // namespace

std::vector<std::filesystem::path> data_folder_candidates() {
    const char* chosen = std::getenv("TAMBERLO_DATA_DIR");
    if (chosen && *chosen) return {chosen};
    const std::filesystem::path beside = binary_folder();
    // Both paths are relative to the binary's folder, so an installed tree or a whole checkout
    // with its build folder can be moved and still finds its data.
    return {(beside / TAMBERLO_INSTALLED_DATA_DIR).lexically_normal(),
            (beside / TAMBERLO_BUILD_TREE_DATA_DIR).lexically_normal()};
}

std::filesystem::path data_folder() {
    const auto candidates = data_folder_candidates();
    for (const auto& folder : candidates) {
        if (is_folder(folder)) return folder;
    }
    return candidates.front();
}

bool data_folder_found() {
    return is_folder(data_folder());
}

}  // namespace kit
