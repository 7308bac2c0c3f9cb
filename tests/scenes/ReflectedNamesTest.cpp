#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <regex>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The game's own folders. Reaching a component by a reflected name belongs to the edges only:
// the console and the autopilot (app/), the scene builders' bindings (scenes/) and the engine
// that resolves them; everywhere else partners are found by interface and messages are sent as
// declared constants.
constexpr const char* game_folders[] = {"kit", "services", "language", "startup", "audio",
                                        "ads", "mission",  "menus",    "ui_fx"};

// Each is a call that names a component, field, operation or message by a string.
const std::regex by_name_call(
    R"(\b(component_named|call_operation|set_field|find_components_named|call_first_named|)"
    R"(call_on_first|find_operation|find_field)\s*\(|TypeRegistry::instance\(\)|)"
    R"(\bcall_after\s*\([^;]*,\s*")");

// "menus/main_menu_1.cpp:12: ..." for every by-name call in the game's folders.
std::vector<std::string> by_name_calls() {
    std::vector<std::string> found;
    for (const char* folder : game_folders) {
        const fs::path root = fs::path(TAMBERLO_SOURCE_DIR) / folder;
        if (!fs::exists(root)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(root)) {
            const auto extension = entry.path().extension();
            if (extension != ".h" && extension != ".cpp") continue;
            std::ifstream source(entry.path());
            std::string line;
            for (int number = 1; std::getline(source, line); ++number) {
                if (!std::regex_search(line, by_name_call)) continue;
                found.push_back(fs::relative(entry.path(), TAMBERLO_SOURCE_DIR).string() + ":" +
                                std::to_string(number) + ": " + line);
            }
        }
    }
    return found;
}

TEST(ReflectedNames, AreCalledOnlyAtTheEdges) {
    const std::vector<std::string> calls = by_name_calls();
    std::cout << calls.size() << " calls by reflected name outside the edges\n";
    EXPECT_THAT(calls, testing::IsEmpty());
}

}  // namespace
