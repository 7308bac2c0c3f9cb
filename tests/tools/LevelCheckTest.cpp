#include <gtest/gtest.h>

#include "tools/LevelCheck.h"

namespace {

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
    const auto problems = check_levels_against_map(one_level(25, 30), two_point_map(), 4);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("level 1: no spawn point 25.0 to 30.0 m away from"),
              std::string::npos)
        << problems[0];
}

TEST(LevelCheck, GroundInsideBuildingsIsNotAPlaceToStand) {
    const MissionMapData map = two_point_map();
    EXPECT_FALSE(map.walkable({10, 0, 10}));
    EXPECT_TRUE(map.walkable({0, 0, 0}));
    EXPECT_FALSE(map.walkable({30, 0, 0}));
}

}  // namespace
