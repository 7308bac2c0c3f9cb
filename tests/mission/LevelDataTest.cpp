/*
 * Checks how a level table is loaded from JSON, handed to the wave system, and replaced by the
 * built-in levels when the file is absent or malformed. Tests on the fixture load through a log of
 * their own and judge both the returned table and the lines logged: none for a good file, one
 * error line for a bad one. Level numbers are used directly as indexes, so element 0 of each table
 * is a placeholder. The last two tests read the shipped level file instead and compare
 * neighbouring levels, so a level edited out of step with the one before it fails there.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <numeric>
#include <string>

#include "engine/core/Log.h"
#include "mission/EnemyWaveSystem.h"
#include "mission/LevelData.h"

namespace {

// Counts soldiers only. A wave of 5 soldiers, 1 humvee and 2 helis adds 5 to the sum, so a level
// with nothing but bigger convoys does not count as larger here.
int total_enemies(const LEVELS& level) {
    return std::accumulate(
        level.NumOfWaves.begin(), level.NumOfWaves.end(), 0,
        [](int sum, const Waves& wave) { return sum + wave.NumOfEnemiesInWave; });
}

// Owns one temporary file for the length of a test. The path is fixed during construction, a test
// may fill the file through write, and the destructor deletes it whether or not the assertions
// passed.
class LevelFile : public ::testing::Test {
protected:
    // One file per test, so parallel runs of the suite do not share it.
    static std::string file_name() {
        // GoogleTest supplies this pointer only while a test is running. That holds here because a
        // fixture object is constructed inside the run of its own test.
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string("levels_") + test->test_suite_name() + "_" + test->name();
        // Names of parameterised tests contain slashes, as in Cases/MalformedFile, which would be
        // read as directories that do not exist. The lambda takes an unsigned char because isalnum
        // is undefined for negative values.
        std::replace_if(
            name.begin(), name.end(), [](unsigned char c) { return !std::isalnum(c); }, '_');
        return name + ".json";
    }

    // Removing a file that was never written just returns false, so a test that does not call
    // write needs no special handling.
    ~LevelFile() override { std::filesystem::remove(path); }

    // The stream is a temporary, so it is flushed and closed at the end of the statement. The text
    // is therefore on disk before the loader opens the same path.
    void write(const std::string& text) { std::ofstream(path) << text; }

    // Initialised before the body of any test runs; file_name can be called this early because it
    // is static and touches no member.
    const std::string path = (std::filesystem::temp_directory_path() / file_name()).string();
    engine::Log log;
};

// The two levels differ on purpose: the first leaves out every optional field and mixes both ways
// of writing a wave, the second gives the optional fields and has a single wave of zero soldiers,
// which is still a valid level.
TEST_F(LevelFile, AGoodFileFillsEveryTableFromLevelOne) {
    write(R"({"levels": [null,
        {"waves": [3, {"soldiers": 5, "humvees": 1, "helis": 2}, {"soldiers": 2}], "MinDist": 10,
         "MaxDist": 40, "single_wave": 6, "time_limit": 200},
        {"waves": [0], "MinDist": 15.5, "MaxDist": 0, "single_wave": 1, "time_limit": 90,
         "gift_weapon": 2, "enemy": {"hit_points": 250, "damage": 9.5, "spread_degrees": 2}}]})");
    const LevelTable table = load_level_table(path, log);
    EXPECT_TRUE(log.lines().empty());
    // The array has three elements, but the null at index 0 is not counted. The check is fatal
    // because the lines below index elements 1 and 2.
    ASSERT_EQ(table.level_count(), 2);
    // 3 + 5 + 2 = 10: the humvee and the two helis of the middle wave are left out.
    EXPECT_EQ(total_enemies(table.levels[1]), 10);
    EXPECT_EQ(table.levels[1].NumOfWaves.size(), 3u);
    // A wave given as an object brings the vehicles it names; a plain count brings none.
    EXPECT_EQ(table.levels[1].NumOfWaves[1].humvees, 1);
    EXPECT_EQ(table.levels[1].NumOfWaves[1].helis, 2);
    EXPECT_EQ(table.levels[1].NumOfWaves[0].humvees + table.levels[1].NumOfWaves[0].helis, 0);
    EXPECT_EQ(table.levels[1].NumOfWaves[2].humvees + table.levels[1].NumOfWaves[2].helis, 0);
    // Level 2 has a MaxDist of 0 under a MinDist of 15.5 and still loads, whereas a MaxDist of 5
    // under a MinDist of 10 is rejected below. Zero is thus exempt from the order check. Exact
    // comparison works because 15.5 has an exact float form.
    EXPECT_EQ(table.min_distance[2], 15.5f);
    EXPECT_EQ(table.max_distance[2], 0.0f);
    EXPECT_EQ(table.single_wave_size[1], 6);
    EXPECT_EQ(table.time_limit_seconds[2], 90.0f);
    // Level 1 names no gift weapon, and the missing field reads as 0 without a log line.
    EXPECT_EQ(table.gift_weapon[1], 0);
    EXPECT_EQ(table.gift_weapon[2], 2);
    // A level that does not say how tough its soldiers are gets the kit's plain soldier.
    const kit::SoldierTuning plain;
    EXPECT_EQ(enemies_of_level(table, 1).hit_points, plain.hit_points);
    EXPECT_EQ(enemies_of_level(table, 1).damage_per_shot, plain.damage_per_shot);
    EXPECT_EQ(enemies_of_level(table, 2).hit_points, 250.0f);
    EXPECT_EQ(enemies_of_level(table, 2).damage_per_shot, 9.5f);
    EXPECT_EQ(enemies_of_level(table, 2).spread_degrees, 2.0f);
    // Level 3 lies past the end of the table; asking for it yields the plain soldier rather than
    // an out-of-range read.
    EXPECT_EQ(enemies_of_level(table, 3).hit_points, plain.hit_points);

    EnemyWaveSystem waves;
    apply_level_table(table, waves);
    // Three entries for two levels, because the unused element 0 is carried over and level numbers
    // stay valid as indexes in the wave system.
    EXPECT_EQ(waves.MyLevels.size(), 3u);
    EXPECT_EQ(waves.MinDistEnemiesFromPlayer[1], 10.0f);
    EXPECT_EQ(waves.MaxDistEnemiesFromPlayer[1], 40.0f);
    EXPECT_EQ(waves.EnemiesInThisLevel[2], 1);
}

TEST_F(LevelFile, AMissingFileGivesAnErrorLineAndTheBuiltInLevels) {
    const LevelTable table = load_level_table(path + ".absent", log);
    // Fatal, since front() on an empty list is undefined behaviour.
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines().front().level, engine::LogLevel::error);
    EXPECT_GE(table.level_count(), 1);
    EXPECT_FALSE(table.levels[1].NumOfWaves.empty());
}

// One broken file. The name becomes the suffix of the test name, so it must be unique and
// alphanumeric; the reason is a fragment that the logged line has to contain, not the whole line.
struct MalformedCase {
    const char* name;
    const char* text;
    const char* reason;
};

// LevelFile already derives from Test, so only the parameter interface is mixed in; TestWithParam
// would bring in a second Test base.
class MalformedFile : public LevelFile, public ::testing::WithParamInterface<MalformedCase> {};

TEST_P(MalformedFile, GivesAnErrorLineWithTheReasonAndTheBuiltInLevels) {
    write(GetParam().text);
    const LevelTable table = load_level_table(path, log);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines().front().level, engine::LogLevel::error);
    EXPECT_NE(log.lines().front().text.find(GetParam().reason), std::string::npos)
        << log.lines().front().text;
    // Only the number of levels is compared. A file cut short by its error must not leave a partly
    // filled table behind, such as one with zero levels or just the levels read so far.
    EXPECT_EQ(table.level_count(), builtin_level_table().level_count());
}

// Adjacent string literals are joined at compile time, so the argument has to be made of literals.
// The macro closes the level object, the array and the root itself, which keeps each case down to
// the fields that matter.
#define LEVEL_WITH(fields) "{\"levels\": [null, {" fields "}]}"
// The five required fields with acceptable values, so that in the cases using it the enemy block
// is the sole reason for rejection.
#define FIT_LEVEL \
    "\"waves\": [2], \"MinDist\": 1, \"MaxDist\": 5, \"single_wave\": 1, \"time_limit\": 60"
// Arguments are passed as quoted text because they are pasted into the JSON, for instance "-1" for
// a negative spread.
#define ENEMY(hit_points, damage, spread) \
    "{\"hit_points\": " hit_points ", \"damage\": " damage ", \"spread_degrees\": " spread "}"

// Each case breaks one thing, so the expected reason can come from that check alone. The NotJson
// text is 12 bytes long and the error is reported at byte 13, just past its end. Some numbers test
// the range check before narrowing: 1e39 exceeds the largest float, about 3.4e38, and 4294967296
// is 2 to the power 32, which would become 0 if cut to 32 bits and so pass for no gift.
INSTANTIATE_TEST_SUITE_P(
    Cases, MalformedFile,
    ::testing::Values(
        MalformedCase{"NotJson", "{\"levels\": [", "is not JSON (at byte 13)"},
        MalformedCase{"NoLevelsArray", "{\"level\": []}", "\"levels\""},
        MalformedCase{"OnlyElementZero", "{\"levels\": [null]}", "no levels"},
        MalformedCase{"LevelNotAnObject", "{\"levels\": [null, 5]}", "level 1"},
        MalformedCase{"NoWaves",
                      LEVEL_WITH("\"waves\": [], \"MinDist\": 1, \"MaxDist\": 5, "
                                 "\"single_wave\": 1, \"time_limit\": 60"),
                      "\"waves\" must list 1 to 1000 waves"},
        MalformedCase{"NegativeWave",
                      LEVEL_WITH("\"waves\": [-2], \"MinDist\": 1, \"MaxDist\": 5, "
                                 "\"single_wave\": 1, \"time_limit\": 60"),
                      "level 1: \"waves\" is -2, not a whole number from 0 to 1000"},
        MalformedCase{"WaveWithoutSoldiers",
                      LEVEL_WITH("\"waves\": [{\"humvees\": 1}], \"MinDist\": 1, "
                                 "\"MaxDist\": 5, \"single_wave\": 1, \"time_limit\": 60"),
                      "level 1 wave: missing \"soldiers\""},
        MalformedCase{"ConvoyOfHumvees",
                      LEVEL_WITH("\"waves\": [{\"soldiers\": 2, \"humvees\": 30}], "
                                 "\"MinDist\": 1, \"MaxDist\": 5, \"single_wave\": 1, "
                                 "\"time_limit\": 60"),
                      "\"humvees\" is 30, not a whole number from 0 to 20"},
        MalformedCase{"WindowUpsideDown",
                      LEVEL_WITH("\"waves\": [2], \"MinDist\": 10, \"MaxDist\": 5, "
                                 "\"single_wave\": 1, \"time_limit\": 60"),
                      "below"},
        MalformedCase{"DistanceAsText",
                      LEVEL_WITH("\"waves\": [2], \"MinDist\": \"far\", \"MaxDist\": 5, "
                                 "\"single_wave\": 1, \"time_limit\": 60"),
                      "MinDist"},
        MalformedCase{"DistanceBeyondAFloat",
                      LEVEL_WITH("\"waves\": [2], \"MinDist\": 1, \"MaxDist\": 1e39, "
                                 "\"single_wave\": 1, \"time_limit\": 60"),
                      "level 1: \"MaxDist\" is 1e+39, not a number from 0 to 10000"},
        MalformedCase{"TimeLimitOfAges",
                      LEVEL_WITH("\"waves\": [2], \"MinDist\": 1, \"MaxDist\": 5, "
                                 "\"single_wave\": 1, \"time_limit\": 9.2e18"),
                      "\"time_limit\" is 9.2e+18, not a number above 0 to 86400"},
        MalformedCase{"CountAsTrue",
                      LEVEL_WITH("\"waves\": [2], \"MinDist\": 1, \"MaxDist\": 5, "
                                 "\"single_wave\": true, \"time_limit\": 60"),
                      "\"single_wave\" is true, not a whole number from 0 to 1000"},
        MalformedCase{"GiftWeaponBeyondAnInt",
                      LEVEL_WITH("\"waves\": [2], \"MinDist\": 1, \"MaxDist\": 5, "
                                 "\"single_wave\": 1, \"time_limit\": 60, "
                                 "\"gift_weapon\": 4294967296"),
                      "\"gift_weapon\" is 4294967296, not a whole number"},
        MalformedCase{"NoTimeLimit",
                      LEVEL_WITH("\"waves\": [2], \"MinDist\": 1, \"MaxDist\": 5, "
                                 "\"single_wave\": 1"),
                      "time_limit"},
        MalformedCase{"EnemyNotAnObject", LEVEL_WITH(FIT_LEVEL ", \"enemy\": 3"),
                      "\"enemy\" must be an object"},
        MalformedCase{"EnemyWithoutDamage",
                      LEVEL_WITH(FIT_LEVEL ", \"enemy\": {\"hit_points\": 90, "
                                           "\"spread_degrees\": 3}"),
                      "level 1 enemy: missing \"damage\""},
        MalformedCase{"SoldierWithNoHitPoints",
                      LEVEL_WITH(FIT_LEVEL ", \"enemy\": " ENEMY("0", "4", "3")),
                      "level 1 enemy: \"hit_points\" is 0, not a number from 1 to "
                      "5000"},
        MalformedCase{"OneShotKills", LEVEL_WITH(FIT_LEVEL ", \"enemy\": " ENEMY("90", "400", "3")),
                      "\"damage\" is 400, not a number from 0 to 100"},
        MalformedCase{"NegativeSpread",
                      LEVEL_WITH(FIT_LEVEL ", \"enemy\": " ENEMY("90", "4", "-1")),
                      "\"spread_degrees\" is -1, not a number from 0 to 45"}),
    [](const auto& test) { return std::string(test.param.name); });

#undef ENEMY
#undef FIT_LEVEL
#undef LEVEL_WITH

TEST(ShippedLevels, HoldEveryLevelAndGetHarder) {
    engine::Log log;
    const LevelTable table = load_level_table(default_level_file(), log);
    // The streamed message is evaluated only when the expectation fails, which means there is a
    // line, so front() is never called on an empty log.
    EXPECT_TRUE(log.lines().empty()) << log.lines().front().text;
    // Also guards the direct use of index 195 at the end of the test.
    ASSERT_GE(table.level_count(), 195);
    // Starts at 2 because each level is compared with the one before it, and element 0 holds no
    // level. Equal totals are allowed; only a drop fails.
    for (int level = 2; level <= table.level_count(); ++level) {
        const auto index = static_cast<std::size_t>(level);
        EXPECT_GE(total_enemies(table.levels[index]), total_enemies(table.levels[index - 1]))
            << "level " << level;
    }
    EXPECT_GT(total_enemies(table.levels[195]), 5 * total_enemies(table.levels[1]));
}

// Soldiers in the largest single wave, or 0 for a level without waves. This can shrink while the
// total grows: waves of 6 and 6 hold more than one wave of 10, yet the biggest falls from 10 to 6.
int biggest_wave(const LEVELS& level) {
    int biggest = 0;
    for (const Waves& wave : level.NumOfWaves) biggest = std::max(biggest, wave.NumOfEnemiesInWave);
    return biggest;
}

// Level by level the soldiers never get weaker and the waves never smaller, and by the last level
// they are far tougher, surer and more numerous than at the first.
TEST(ShippedLevels, SoldiersAndWavesGrowFromLevelToLevel) {
    engine::Log log;
    const LevelTable table = load_level_table(default_level_file(), log);
    ASSERT_GE(table.level_count(), 195);
    for (int level = 2; level <= table.level_count(); ++level) {
        const kit::SoldierTuning before = enemies_of_level(table, level - 1);
        const kit::SoldierTuning now = enemies_of_level(table, level);
        EXPECT_GE(now.hit_points, before.hit_points) << "level " << level;
        EXPECT_GE(now.damage_per_shot, before.damage_per_shot) << "level " << level;
        // The comparison is reversed here because a smaller spread means tighter aim, hence a
        // harder enemy.
        EXPECT_LE(now.spread_degrees, before.spread_degrees) << "level " << level;
        const auto index = static_cast<std::size_t>(level);
        EXPECT_GE(biggest_wave(table.levels[index]), biggest_wave(table.levels[index - 1]))
            << "level " << level;
    }
    const kit::SoldierTuning first = enemies_of_level(table, 1),
                             last = enemies_of_level(table, 195);
    // Neighbouring levels may be equal, so a completely flat file would pass the loop; these
    // strict comparisons between the two ends rule that out.
    EXPECT_GT(last.hit_points, 2 * first.hit_points);
    EXPECT_GT(last.damage_per_shot, 5 * first.damage_per_shot);
    EXPECT_LT(last.spread_degrees, first.spread_degrees);
    EXPECT_GT(biggest_wave(table.levels[195]), 2 * biggest_wave(table.levels[1]));
}

}  // namespace
