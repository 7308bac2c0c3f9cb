#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "engine/core/Reflection.h"
#include "scenes/GameTypes.h"

namespace {

namespace fs = std::filesystem;

// Every type the game's sources declare as described, read from the headers of every folder but
// the tests, so a new component that its folder's registration function forgets shows up here.
std::set<std::string> described_types() {
    static const std::regex declaration(R"(^\s*ENGINE_DESCRIBED\((\w+)\))");
    std::set<std::string> names;
    for (const char* folder : {"engine", "kit", "services", "language", "startup", "audio", "ads",
                               "mission", "menus", "ui_fx", "scenes", "app"}) {
        const fs::path root = fs::path(TAMBERLO_SOURCE_DIR) / folder;
        if (!fs::exists(root)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(root)) {
            if (entry.path().extension() != ".h") continue;
            std::ifstream header(entry.path());
            std::string line;
            std::smatch match;
            while (std::getline(header, line)) {
                if (std::regex_search(line, match, declaration)) names.insert(match[1]);
            }
        }
    }
    return names;
}

TEST(GameTypes, EveryDescribedTypeIsKnownByName) {
    register_game_types();
    const std::set<std::string> described = described_types();
    // The markers and displays that no scene code refers to were once lost to the linker.
    EXPECT_THAT(described,
                testing::IsSupersetOf({"EnemyGizmo", "FooterSound", "array_start_pos", "bar_fill",
                                       "clip_size_controller", "draw_gizmos"}));
    std::set<std::string> unknown;
    for (const std::string& name : described) {
        const engine::TypeInfo* type = engine::TypeRegistry::instance().find(name);
        if (!type || type->name != name) unknown.insert(name);
    }
    EXPECT_THAT(unknown, testing::IsEmpty());
}

}  // namespace
