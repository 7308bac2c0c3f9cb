#pragma once

#include <cstdint>
#include <filesystem>

namespace engine {

// The save folder of a browser page: a folder in the page's memory that the page loaded from
// the browser's storage (IndexedDB) before the game started, and writes back there whenever a
// file in it changed. Every set is written to the folder at once, as on the desktop; the copy
// in the browser's storage follows within the frame, as fast as the browser stores it.
class PageStorage {
public:
    explicit PageStorage(std::filesystem::path folder) : folder_(std::move(folder)) {}

    // After each frame: stores the folder when anything in it changed since the last look.
    void after_frame();

private:
    // The names, sizes and dates of the folder's files folded into one number.
    std::uint64_t fingerprint() const;

    std::filesystem::path folder_;
    std::uint64_t stored_ = 0;
};

}  // namespace engine
