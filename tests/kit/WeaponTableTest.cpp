/*
 * Checks that weapon data is loaded from a JSON file as a whole or refused as a whole, and that a
 * refusal gives its reason. A table fills itself when constructed; load() then replaces its
 * contents from a given file and returns a problem text, or nothing on success. The damaged cases
 * each write a temporary file, load it and expect no weapon to remain. The other tests cover a
 * good file and a data folder that does not exist.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/core/World.h"
#include "kit/DataFiles.h"
#include "kit/WeaponTable.h"

namespace kit::test {
namespace {

struct DamagedCase {
    std::string name;
    std::string text;
    std::string problem = "";  // the reason given, when the case pins it
};

class DamagedWeaponFileTest : public ::testing::TestWithParam<DamagedCase> {
protected:
    std::filesystem::path write(const std::string& text) {
        // The temporary stream is destroyed at the end of this statement, which flushes and closes
        // the file before its path is handed to load().
        std::ofstream(file) << text;
        return file;
    }
    ~DamagedWeaponFileTest() override { std::filesystem::remove(file); }

    // The case name keeps the files of different cases apart, so they can run side by side.
    // GetParam() may be used here because GoogleTest sets the parameter before it constructs the
    // fixture.
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("kit_weapons_" + GetParam().name + ".json");
    engine::World world;
};

TEST_P(DamagedWeaponFileTest, IsRefusedWholeWithAReason) {
    WeaponTable table(world);
    // Shows that weapon 1 was there beforehand; otherwise the last check could pass on a table
    // that had been empty all along.
    ASSERT_TRUE(table.stats(1, 1, 1, 1));
    const auto problem = table.load(write(GetParam().text));
    ASSERT_TRUE(problem);
    EXPECT_FALSE(problem->empty());
    if (!GetParam().problem.empty()) {
        EXPECT_EQ(*problem, GetParam().problem);
    }
    // A refused file also clears what was loaded earlier, so callers cannot go on with the old
    // numbers after a failure.
    EXPECT_FALSE(table.stats(1, 1, 1, 1));
}

const char* const good_weapon =
    R"({"number": 1, "fire_rate": 8, "reload_time": 1, "max_fov": 60,
        "damage": [25], "clip_size": [30], "zoom_fov": [40]})";

// The pinned messages count entries from 1 and quote the value as read. The value -2147483649 is
// one below the smallest 32-bit int, and 1e308 fits a double but no int, so the range has to be
// checked before narrowing. A true must not pass as 1, and 1e-45 is positive but far below the
// lowest allowed fire rate of 0.01. In the last case the first entry is sound and the second has
// only a number, which shows that nothing of a partly good file is kept.
INSTANTIATE_TEST_SUITE_P(
    Files, DamagedWeaponFileTest,
    ::testing::Values(DamagedCase{"NotJson", "{ weapons: "},
                      DamagedCase{"NoWeapons", R"({"guns": []})"},
                      DamagedCase{"NegativeDamage",
                                  R"({"weapons": [{"number": 1, "fire_rate": 8,
                        "reload_time": 1, "max_fov": 60, "damage": [-5], "clip_size": [30],
                        "zoom_fov": [40]}]})"},
                      DamagedCase{"EmptyClipTable",
                                  R"({"weapons": [{"number": 1, "fire_rate": 8,
                        "reload_time": 1, "max_fov": 60, "damage": [5], "clip_size": [],
                        "zoom_fov": [40]}]})"},
                      DamagedCase{
                          "TextForANumber",
                          R"({"weapons": [{"number": 1, "fire_rate": "fast", "reload_time": 1,
                        "max_fov": 60, "damage": [5], "clip_size": [3], "zoom_fov": [40]}]})"},
                      DamagedCase{"NumberBeyondAnInt",
                                  R"({"weapons": [{"number": 1e308, "fire_rate": 8,
                        "reload_time": 1, "max_fov": 60, "damage": [5], "clip_size": [3],
                        "zoom_fov": [40]}]})",
                                  "weapon entry 1: \"number\" is 1e+308, not a whole number "
                                  "from 1 to 1000"},
                      DamagedCase{"ClipBelowAnInt",
                                  R"({"weapons": [{"number": 1, "fire_rate": 8,
                        "reload_time": 1, "max_fov": 60, "damage": [5],
                        "clip_size": [30, -2147483649], "zoom_fov": [40]}]})",
                                  "weapon entry 1: \"clip_size\" is -2147483649, not a whole "
                                  "number from 1 to 10000"},
                      DamagedCase{"ClipAsTrue",
                                  R"({"weapons": [{"number": 1, "fire_rate": 8,
                        "reload_time": 1, "max_fov": 60, "damage": [5], "clip_size": [true],
                        "zoom_fov": [40]}]})",
                                  "weapon entry 1: \"clip_size\" is true, not a whole number "
                                  "from 1 to 10000"},
                      DamagedCase{"FireRateOfNothing",
                                  R"({"weapons": [{"number": 1, "fire_rate": 1e-45,
                        "reload_time": 1, "max_fov": 60, "damage": [5], "clip_size": [3],
                        "zoom_fov": [40]}]})",
                                  "weapon entry 1: \"fire_rate\" is 1e-45, not a number from "
                                  "0.01 to 100"},
                      DamagedCase{"BrokenAfterAGoodOne", std::string(R"({"weapons": [)") +
                                                             good_weapon + R"(, {"number": 2}]})"}),
    [](const auto& entry) { return entry.param.name; });

TEST(WeaponTableTest, SoundFileLoadsWithLevelsClampedToItsTable) {
    const std::filesystem::path file = std::filesystem::temp_directory_path() / "kit_weapons.json";
    std::ofstream(file) << R"({"weapons": [)" << good_weapon << "]}";
    engine::World world;
    WeaponTable table(world);
    // An empty result means success here.
    EXPECT_FALSE(table.load(file));
    std::filesystem::remove(file);
    // Each table in this file has a single entry, so levels 5, 0 and 3 all come down to the first:
    // 0 is raised and the others are lowered.
    const auto stats = table.stats(1, 5, 0, 3);
    ASSERT_TRUE(stats);
    EXPECT_FLOAT_EQ(stats->damage, 25.0f);
    EXPECT_EQ(stats->clip_size, 30);
    EXPECT_FLOAT_EQ(stats->zoom_min_fov, 40.0f);
    // Levels are clamped but weapon numbers are not: a number that the file lacks gives no stats.
    EXPECT_FALSE(table.stats(2, 1, 1, 1));
}

TEST(WeaponTableTest, MissingFileLeavesNoWeaponsAndSaysSo) {
    const char* before = std::getenv("TAMBERLO_DATA_DIR");
    // Copied because setenv() may invalidate the pointer from getenv(). After this, before only
    // tells whether the variable was set.
    const std::string kept = before ? before : "";
    // Has to come before the table is constructed, since the constructor is what looks for the
    // data file.
    setenv("TAMBERLO_DATA_DIR", "/nonexistent-kit-data", 1);
    EXPECT_EQ(data_folder(), std::filesystem::path("/nonexistent-kit-data"));
    engine::World world;
    const WeaponTable table(world);
    EXPECT_FALSE(table.stats(1, 1, 1, 1));
    EXPECT_TRUE(world.log().contains(
        "weapon data weapons.json unusable: cannot be opened; the weapons keep the numbers they "
        "were built with"));
    // The environment belongs to the whole process, so later tests need the old state back. A
    // variable that was unset is removed again, not left as an empty string.
    if (before) {
        setenv("TAMBERLO_DATA_DIR", kept.c_str(), 1);
    } else {
        unsetenv("TAMBERLO_DATA_DIR");
    }
}

}  // namespace
}  // namespace kit::test
