#include "kit/DataFiles.h"

#include <cstdlib>

#include "engine/app/BinaryFolder.h"

namespace kit {

std::vector<std::filesystem::path> data_folder_candidates() {
    const char* chosen = std::getenv("TAMBERLO_DATA_DIR");
    if (chosen && *chosen) return {chosen};
    const std::filesystem::path beside = engine::binary_folder();
    // Both paths are relative to the binary's folder, so an installed tree or a whole checkout
    // with its build folder can be moved and still finds its data.
    return {(beside / TAMBERLO_INSTALLED_DATA_DIR).lexically_normal(),
            (beside / TAMBERLO_BUILD_TREE_DATA_DIR).lexically_normal()};
}

std::filesystem::path data_folder() {
    const auto candidates = data_folder_candidates();
    for (const auto& folder : candidates) {
        if (engine::is_folder(folder)) return folder;
    }
    return candidates.front();
}

bool data_folder_found() {
    return engine::is_folder(data_folder());
}

}  // namespace kit
