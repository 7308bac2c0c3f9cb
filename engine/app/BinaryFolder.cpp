/*
 * Finds the running binary's folder through the Linux /proc link and tells folders from plain
 * files.
 */
#include "engine/app/BinaryFolder.h"

#include <system_error>

namespace engine {

std::filesystem::path binary_folder() {
    std::error_code error;
    const std::filesystem::path binary = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path() : binary.parent_path();
}

bool is_folder(const std::filesystem::path& path) {
    // Passing an error code makes a failed look answer false instead of throwing.
    std::error_code error;
    return std::filesystem::is_directory(path, error);
}

bool is_file(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

}  // namespace engine
