#pragma once

#include <filesystem>

namespace engine {

// The folder of the running binary, from which its data and modules are found; empty when the
// system cannot say.
std::filesystem::path binary_folder();

// Whether the path names a folder, or a plain file; false when it cannot be looked at.
bool is_folder(const std::filesystem::path& path);
bool is_file(const std::filesystem::path& path);

}  // namespace engine
