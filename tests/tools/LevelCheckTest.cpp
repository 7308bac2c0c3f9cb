/*
 * Checks level tables against a small map and against the rules for vehicles. The first group asks
 * whether each place to stand has a spawn point inside a level's distance window; the second
 * changes one wave of an otherwise plain table and expects one problem or none. Levels count from
 * 1 and serve directly as indexes, so the tables carry an unused entry at 0.
 */
#include <gtest/gtest.h>

#include "tools/LevelCheck.h"

namespace {

// Boxes are given as centre and full size. The ground therefore reaches from -20 to 20 with its
// top at height 0, and the house covers 7 to 13 in x and z.
MissionMapData two_point_map() {
    MissionMapData map;
    map.boxes.push_back({"ground", "ground", {0, -0.5f, 0}, {40, 1, 40}});
    map.boxes.push_back({"house", "building", {10, 3, 10}, {6, 6, 6}});
    map.spawn_points = {{-10, 0, 0}, {10, 0, 0}};
    return map;
}

LevelTable one_level(float min, float max) {
    LevelTable levels;
    levels.levels.resize(2);
    levels.min_distance = {0, min};
    levels.max_distance = {0, max};
    return levels;
}

TEST(LevelCheck, WindowsThatHoldAPointEverywhereFit) {
    struct Case {
        float min, max;
    };
    // Between the two points on this map every place has a point within 0..40 m; a max of 0
    // means no upper bound; at the centre both points stand exactly at the minimum of 10 m.
    for (Case c : {Case{0, 40}, Case{0, 0}, Case{10, 0}}) {
        EXPECT_TRUE(check_levels_against_map(one_level(c.min, c.max), two_point_map(), 4).empty())
            << c.min << ".." << c.max;
    }
}

TEST(LevelCheck, AWindowEmptyAroundSomePlaceNamesTheLevelAndThePlace) {
    // From the centre both points are 10 m away, so nothing lies between 25 and 30 m there.
    const auto problems = check_levels_against_map(one_level(25, 30), two_point_map(), 4);
    // ASSERT ends the test here, before problems[0] could read from an empty vector.
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("level 1: no spawn point 25.0 to 30.0 m away from"),
              std::string::npos)
        << problems[0];
}

TEST(LevelCheck, GroundInsideBuildingsIsNotAPlaceToStand) {
    const MissionMapData map = two_point_map();
    EXPECT_FALSE(map.walkable({10, 0, 10}));
    EXPECT_TRUE(map.walkable({0, 0, 0}));
    // Ten metres past the edge of the ground, which ends at 20.
    EXPECT_FALSE(map.walkable({30, 0, 0}));
}

}  // namespace

namespace {

// A table of levels 1 to `count`, each of two waves of five soldiers.
LevelTable plain_levels(int count) {
    LevelTable levels;
    levels.levels.resize(static_cast<std::size_t>(count) + 1);
    for (int level = 1; level <= count; ++level) {
        levels.levels[static_cast<std::size_t>(level)].NumOfWaves = {{5}, {5}};
    }
    return levels;
}

TEST(LevelCheck, VehiclesComeOnlyInLaterWavesOfLaterLevelsAndFewAtATime) {
    struct Case {
        int level;
        // Counts from 0, while the messages count from 1: wave 1 here is reported as "wave 2".
        std::size_t wave;
        int humvees, helis;
        const char* problem;  // nullptr: the wave is sound
    } cases[] = {
        {first_humvee_level, 1, 1, 0, nullptr},
        {first_heli_level, 1, 2, 2, nullptr},
        {first_heli_level, 0, 1, 0, "level 61 wave 1: humvees in the first wave"},
        {first_humvee_level - 1, 1, 1, 0, "level 30 wave 2: humvees before level 31"},
        {first_heli_level - 1, 1, 0, 1, "level 60 wave 2: helis before level 61"},
        {first_heli_level, 1, 0, 3, "level 61 wave 2: helis: 3 in one wave, at most 2"},
    };
    for (const Case& c : cases) {
        // A fresh table for each case keeps an earlier case's vehicles out of the count. It
        // reaches up to the first heli level, the highest level that the cases use.
        LevelTable levels = plain_levels(first_heli_level);
        Waves& wave = levels.levels[static_cast<std::size_t>(c.level)].NumOfWaves[c.wave];
        wave.humvees = c.humvees;
        wave.helis = c.helis;
        const auto problems = check_vehicles(levels);
        if (!c.problem) {
            // front() on an empty vector is not reached when the check passes, since GoogleTest
            // evaluates the streamed message only on failure.
            EXPECT_TRUE(problems.empty()) << problems.front();
            continue;
        }
        ASSERT_EQ(problems.size(), 1u) << c.problem;
        EXPECT_NE(problems[0].find(c.problem), std::string::npos) << problems[0];
    }
}

}  // namespace
