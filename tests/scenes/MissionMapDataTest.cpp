/*
 * Writes small JSON maps to a temporary file, reads them with read_mission_map and checks that a
 * sound map loads and a bad one is refused with an exact message. map_text keeps the other fields
 * fixed, so an error can only come from the field that a case spoils.
 */
#include "scenes/mission/MissionMapData.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

// A small sound map with one field swapped for the case's text.
std::string map_text(const std::string& box_position, const std::string& box_size,
                     const std::string& point, const std::string& facing) {
    // The arguments are pasted in as raw JSON without quotes, so a case can also pass a wrong
    // type, such as true for the facing.
    return R"({"name": "test", "boxes": [{"name": "ground", "kind": "ground", "position": )" +
           box_position + R"(, "size": )" + box_size + R"(}], "spawn_points": [)" + point +
           R"(], "first_level_position": [0, 0, 0], "first_level_facing_degrees": )" + facing +
           R"(, "tutorial_enemy_position": [0, 0, -10]})";
}

struct MapCase {
    const char* name;
    std::string text;
    const char* error;  // empty for a map that must load
};

class MissionMapFile : public ::testing::TestWithParam<MapCase> {
protected:
    ~MissionMapFile() override { std::filesystem::remove(file); }
    // The process id keeps parallel runs apart. Cases in one process share the name, so the
    // destructor removes the file after each.
    const std::filesystem::path file = std::filesystem::temp_directory_path() /
                                       ("tamberlo-map-" + std::to_string(getpid()) + ".json");
};

TEST_P(MissionMapFile, EveryNumberIsCheckedAndTheEntryNamed) {
    // The unnamed stream closes at the end of this statement, so the text is on disk before it is
    // read.
    std::ofstream(file) << GetParam().text;
    std::string error;
    const auto map = read_mission_map(file, &error);
    if (std::string(GetParam().error).empty()) {
        ASSERT_TRUE(map) << error;
        EXPECT_EQ(map->spawn_points.size(), 1u);
        return;
    }
    EXPECT_FALSE(map);
    EXPECT_EQ(error, file.filename().string() + ": " + GetParam().error);
}

// 1e308 and -1e39 fit a double but not a float, so the range has to be checked before narrowing. A
// size of 0 is refused because its lower bound is exclusive.
INSTANTIATE_TEST_SUITE_P(
    Cases, MissionMapFile,
    ::testing::Values(
        MapCase{"Sound", map_text("[0, -0.5, 0]", "[100, 1, 100]", "[5, 0, 5]", "90"), ""},
        MapCase{"PositionBeyondAFloat",
                map_text("[0, 1e308, 0]", "[100, 1, 100]", "[5, 0, 5]", "90"),
                "box 1: \"position\" is 1e+308, not a number from -100000 to 100000"},
        MapCase{"SizeOfNothing", map_text("[0, 0, 0]", "[100, 0, 100]", "[5, 0, 5]", "90"),
                "box 1: \"size\" is 0, not a number above 0 to 100000"},
        MapCase{"SpawnPointFarAway", map_text("[0, 0, 0]", "[100, 1, 100]", "[5, 0, -1e39]", "90"),
                "spawn point 1: \"spawn_points\" is -1e+39, not a number from -100000 to 100000"},
        MapCase{"SpawnPointAsText", map_text("[0, 0, 0]", "[100, 1, 100]", "\"here\"", "90"),
                "spawn point 1: \"spawn_points\" must be [x, y, z]"},
        MapCase{"FacingAsTrue", map_text("[0, 0, 0]", "[100, 1, 100]", "[5, 0, 5]", "true"),
                "map: \"first_level_facing_degrees\" is true, not a number from -3600 to 3600"}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
