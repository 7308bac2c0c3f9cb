#include "kit/DataFiles.h"

#include <cstdlib>

namespace kit {

std::filesystem::path data_folder() {
    const char* chosen = std::getenv("TAMBERLO_DATA_DIR");
    if (chosen && *chosen) return chosen;
    return TAMBERLO_SOURCE_DATA_DIR;
}

}  // namespace kit
