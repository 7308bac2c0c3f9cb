/*
 * Checks how game time adds up over fixed headless frames, and that random draws repeat for a
 * given seed and stay in range. The clock cases run frames through the fixture's world and then
 * read its clock. The random cases build generators from fixed seeds, so a failure shows again on
 * the next run. The last case compares the world's own generator with a separate one given the
 * same seed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "tests/engine/core/CoreTestSupport.h"

namespace engine::core_test {
namespace {

class ClockTest : public EngineTest {};

TEST_F(ClockTest, HeadlessFrameIsASixtiethOfASecondScaledByTimeScale) {
    const Clock& clock = world.clock();
    run_frames(60);
    EXPECT_EQ(clock.frame_count(), 60u);
    EXPECT_EQ(clock.unscaled_step(), 1.0f / 60.0f);
    EXPECT_NEAR(clock.unscaled_time_precise(), 1.0, 1e-6);
    EXPECT_NEAR(clock.scaled_time_precise(), 1.0, 1e-6);

    // Both times carry on across a change of scale: 60 more frames at half speed add 1.0 to
    // unscaled time but 0.5 to scaled time, giving 2.0 and 1.5.
    world.clock().set_time_scale(0.5f);
    run_frames(60);
    EXPECT_FLOAT_EQ(clock.scaled_step(), 1.0f / 120.0f);
    EXPECT_NEAR(clock.unscaled_time_precise(), 2.0, 1e-6);
    EXPECT_NEAR(clock.scaled_time_precise(), 1.5, 1e-6);

    world.clock().set_time_scale(0.0f);
    run_frames(60);
    EXPECT_EQ(clock.scaled_step(), 0.0f);
    EXPECT_NEAR(clock.scaled_time_precise(), 1.5, 1e-6);
    EXPECT_NEAR(clock.unscaled_time_precise(), 3.0, 1e-6);
}

TEST_F(ClockTest, NegativeTimeScaleMeansStopped) {
    world.clock().set_time_scale(-2.0f);
    EXPECT_EQ(world.clock().time_scale(), 0.0f);
    run_frames(10);
    EXPECT_EQ(world.clock().scaled_time_precise(), 0.0);
}

TEST(RandomTest, SameSeedGivesSameDraws) {
    Random first(42);
    Random second(42);
    Random other(43);
    std::vector<float> first_draws, second_draws, other_draws;
    for (int i = 0; i < 100; ++i) {
        // Each entry adds a fraction draw to a whole-number draw, so a difference in either kind
        // shows in the sums.
        first_draws.push_back(first.range(0.0f, 100.0f) + static_cast<float>(first.range(0, 1000)));
        second_draws.push_back(second.range(0.0f, 100.0f) +
                               static_cast<float>(second.range(0, 1000)));
        other_draws.push_back(other.range(0.0f, 100.0f) + static_cast<float>(other.range(0, 1000)));
    }
    EXPECT_EQ(first_draws, second_draws);
    EXPECT_NE(first_draws, other_draws);

    // Reseeding starts the sequence over, so the next pair of draws must match the first pair
    // again.
    first.reseed(42);
    EXPECT_EQ(first.seed(), 42u);
    EXPECT_EQ(first.range(0.0f, 100.0f) + static_cast<float>(first.range(0, 1000)),
              first_draws.front());
}

TEST(RandomTest, WholeNumbersStayInRangeAndCoverIt) {
    struct Case {
        int min;
        int max_exclusive;
        std::set<int> possible;
    };
    // A range with no room in it still yields its lower bound: {5, 5} gives 5 and the reversed {9,
    // 2} gives 9.
    const std::vector<Case> cases = {
        {0, 4, {0, 1, 2, 3}}, {-3, 0, {-3, -2, -1}}, {7, 8, {7}},
        {5, 5, {5}},          {9, 2, {9}},           {INT_MAX - 1, INT_MAX, {INT_MAX - 1}},
    };
    Random random(7);
    for (const Case& c : cases) {
        std::set<int> seen;
        // With at most four possible values, 400 draws leave practically no chance of missing one,
        // so the sets can be compared exactly.
        for (int i = 0; i < 400; ++i) seen.insert(random.range(c.min, c.max_exclusive));
        EXPECT_EQ(seen, c.possible) << "[" << c.min << ", " << c.max_exclusive << ")";
    }
    for (int i = 0; i < 1000; ++i) {
        // This range is 4294967295 values wide, more than an int can hold, so a width worked out
        // in plain int would overflow.
        const int wide = random.range(INT_MIN, INT_MAX);
        EXPECT_LT(wide, INT_MAX);
    }
}

TEST(RandomTest, FractionsStayWithinClosedRange) {
    struct Case {
        float min;
        float max;
    };
    const std::vector<Case> cases = {{0.0f, 1.0f}, {-5.0f, 5.0f}, {2.5f, 2.5f}, {10.0f, 10.5f}};
    Random random(11);
    for (const Case& c : cases) {
        // Both start at the opposite end so that draws can only pull them outwards. For -5 to 5
        // they must reach -4.5 or lower and 4.5 or higher.
        float lowest = c.max;
        float highest = c.min;
        for (int i = 0; i < 2000; ++i) {
            const float draw = random.range(c.min, c.max);
            ASSERT_GE(draw, c.min);
            ASSERT_LE(draw, c.max);
            lowest = std::min(lowest, draw);
            highest = std::max(highest, draw);
        }
        // The draws spread over the range, not just one corner of it.
        EXPECT_LE(lowest, c.min + (c.max - c.min) * 0.05f);
        EXPECT_GE(highest, c.max - (c.max - c.min) * 0.05f);
    }
    for (int i = 0; i < 1000; ++i) {
        const float unit = random.value();
        ASSERT_GE(unit, 0.0f);
        ASSERT_LE(unit, 1.0f);
    }
}

TEST_F(ClockTest, WorldDrawsComeFromItsSeededSource) {
    world.random().reseed(5);
    const int first = world.random().range(0, 1 << 30);
    Random same(5);
    EXPECT_EQ(first, same.range(0, 1 << 30));
}

}  // namespace
}  // namespace engine::core_test
