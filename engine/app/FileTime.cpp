#include "engine/app/FileTime.h"

namespace engine {

std::chrono::system_clock::time_point system_time_of(std::filesystem::file_time_type written) {
#ifdef __EMSCRIPTEN__
    // The browser's C++ library has no file_clock::to_sys; its file clock counts from the same
    // epoch as the system clock.
    return std::chrono::system_clock::time_point(
        std::chrono::duration_cast<std::chrono::system_clock::duration>(
            written.time_since_epoch()));
#else
    return std::chrono::file_clock::to_sys(written);
#endif
}

}  // namespace engine
