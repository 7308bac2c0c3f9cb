#include "engine/app/browser/PageStorage.h"

#include <emscripten.h>

#include <functional>
#include <string>
#include <system_error>

namespace engine {

namespace {

// The page's shell writes the folder back (one write at a time, another queued behind it when
// asked again meanwhile); see web/page.js.
EM_JS(void, store_save_folder, (), { Module.tamberloStoreSave(); });

std::uint64_t mix(std::uint64_t hash, std::uint64_t value) {
    return (hash ^ value) * 0x100000001b3ull;
}

}  // namespace

std::uint64_t PageStorage::fingerprint() const {
    std::uint64_t hash = 0xcbf29ce484222325ull;
    std::error_code error;
    for (const auto& item : std::filesystem::directory_iterator(folder_, error)) {
        hash = mix(hash, std::hash<std::string>{}(item.path().filename().string()));
        hash = mix(hash, item.file_size(error));
        hash =
            mix(hash,
                static_cast<std::uint64_t>(item.last_write_time(error).time_since_epoch().count()));
    }
    return hash;
}

void PageStorage::after_frame() {
    const std::uint64_t now = fingerprint();
    if (now == stored_) return;
    stored_ = now;
    store_save_folder();
}

}  // namespace engine
