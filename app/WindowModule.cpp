/*
 * Finds the window module among candidate paths, loads it with dlopen when a window is first asked
 * for, and wraps its entry point in a WindowOpener. The outcome of that one load, an entry point
 * or a reason, is kept and answers later requests too.
 */
#include "app/WindowModule.h"

#include <dlfcn.h>

#include <cstdlib>
#include <memory>

#include "engine/app/BinaryFolder.h"

namespace app {

namespace {

// The module, once loaded; never unloaded, since the window's code and its libraries' stay in
// use until the process ends.
class LoadedModule {
public:
    explicit LoadedModule(std::vector<std::filesystem::path> candidates)
        : candidates_(std::move(candidates)) {}

    // After load() exactly one of entry_ and problem_ is set, so a failed load is not tried again
    // and its reason is repeated. On success why is cleared.
    WindowModuleEntry entry(std::string& why) {
        if (!entry_ && problem_.empty()) load();
        why = problem_;
        return entry_;
    }

private:
    void load() {
        const std::filesystem::path* found = nullptr;
        for (const auto& candidate : candidates_) {
            if (engine::is_file(candidate)) {
                found = &candidate;
                break;
            }
        }
        if (!found) {
            problem_ = "the window module is not installed; looked for";
            for (const auto& candidate : candidates_) problem_ += " " + candidate.string();
            return;
        }
        // RTLD_NOW resolves the module's functions here, so a missing one is a load failure with a
        // reason and not a crash in mid-game.
        void* handle = dlopen(found->c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!handle) {
            problem_ = "the window module does not load: " + std::string(dlerror());
            return;
        }
        entry_ = reinterpret_cast<WindowModuleEntry>(dlsym(handle, window_module_entry));
        if (!entry_) problem_ = found->string() + " has no " + window_module_entry;
    }

    std::vector<std::filesystem::path> candidates_;
    WindowModuleEntry entry_ = nullptr;
    std::string problem_;
};

}  // namespace

std::vector<std::filesystem::path> window_module_candidates() {
    const std::filesystem::path beside = engine::binary_folder();
    return {(beside / TAMBERLO_INSTALLED_WINDOW_MODULE).lexically_normal(),
            (beside / TAMBERLO_BUILD_TREE_WINDOW_MODULE).lexically_normal()};
}

// Only looks at the variables; it does not try to connect to the display.
bool display_named() {
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY"}) {
        const char* value = std::getenv(variable);
        if (value && *value) return true;
    }
    return false;
}

WindowOpener window_module_opener(std::vector<std::filesystem::path> candidates) {
    // Shared because std::function needs a copyable callable: copies of the opener use the same
    // loaded module.
    auto module = std::make_shared<LoadedModule>(std::move(candidates));
    WindowOpener opener;
    opener.display_present = display_named;
    opener.open = [module](GameSession& session, std::string& why) -> std::unique_ptr<FrontEnd> {
        const WindowModuleEntry entry = module->entry(why);
        // The module hands over a raw pointer, and the unique_ptr takes ownership of it here.
        return std::unique_ptr<FrontEnd>(entry ? entry(session, why) : nullptr);
    };
    return opener;
}

}  // namespace app
