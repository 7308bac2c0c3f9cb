#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The window draws what looks declare: of the game it may know the engine (looks included), its
// own folder, and the few interfaces through which the game hands it a session.
bool window_may_include(const std::string& header) {
    static const std::vector<std::string> allowed{"engine/", "app/desktop/", "app/FrontEnd.h",
                                                  "app/WindowModule.h", "app/GameSession.h"};
    for (const std::string& start : allowed) {
        if (header.starts_with(start)) return true;
    }
    return false;
}

// "app/desktop/WorldView.cpp:9: kit/Weapon.h" for every include of the game's own headers in
// the window's sources that crosses into the game.
std::vector<std::string> crossing_includes() {
    const std::regex include(R"re(^\s*#\s*include\s*"([^"]+)")re");
    std::vector<std::string> crossing;
    const fs::path root = fs::path(TAMBERLO_SOURCE_DIR);
    for (const auto& entry : fs::recursive_directory_iterator(root / "app" / "desktop")) {
        const auto extension = entry.path().extension();
        if (extension != ".h" && extension != ".cpp") continue;
        std::ifstream source(entry.path());
        std::string line;
        std::smatch match;
        for (int number = 1; std::getline(source, line); ++number) {
            if (!std::regex_search(line, match, include) || window_may_include(match[1])) continue;
            crossing.push_back(fs::relative(entry.path(), root).string() + ":" +
                               std::to_string(number) + ": " + match[1].str());
        }
    }
    return crossing;
}

TEST(WindowIncludesTest, TheWindowIncludesNothingOfTheGameButItsLooks) {
    EXPECT_THAT(crossing_includes(), ::testing::IsEmpty());
}

TEST(WindowIncludesTest, TheRuleTellsLooksFromTheGamesInsides) {
    EXPECT_TRUE(window_may_include("engine/looks/FigureLook.h"));
    EXPECT_TRUE(window_may_include("app/desktop/WorldView.h"));
    for (const char* inside :
         {"kit/EnemyAI.h", "mission/InGameGUI.h", "menus/main_menu_1.h", "ads/AdManager.h",
          "services/VideoAdNetwork.h", "contracts/GameTags.h", "scenes/mission/MissionMapData.h",
          "app/Autopilot.h"}) {
        EXPECT_FALSE(window_may_include(inside)) << inside;
    }
}

}  // namespace
