/*
 * Checks curves on bare numbers, with no world or frames. A key is written as time, value,
 * arriving slope and leaving slope, and evaluation blends between neighbouring keys by those
 * slopes. The tests cover times outside the keys, the shape between them, the order in which keys
 * are stored, and the trip to and from the generic list values used for reflection.
 */
#include "engine/anim/AnimationCurve.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(AnimationCurve, ClampsToItsEndValuesOutsideItsKeys) {
    const AnimationCurve curve = AnimationCurve::linear(1.0f, 10.0f, 3.0f, 30.0f);
    EXPECT_FLOAT_EQ(curve.evaluate(-5.0f), 10.0f);
    EXPECT_FLOAT_EQ(curve.evaluate(1.0f), 10.0f);
    EXPECT_FLOAT_EQ(curve.evaluate(3.0f), 30.0f);
    EXPECT_FLOAT_EQ(curve.evaluate(100.0f), 30.0f);
    // Not-a-number compares false with any key time, yet it must still give a definite result,
    // here the first key's value. A curve without keys gives 0, and one with a single key is
    // constant.
    EXPECT_FLOAT_EQ(curve.evaluate(std::numeric_limits<float>::quiet_NaN()), 10.0f);
    EXPECT_FLOAT_EQ(AnimationCurve().evaluate(0.5f), 0.0f);
    EXPECT_FLOAT_EQ(AnimationCurve({{2.0f, 7.0f, 0, 0}}).evaluate(0.0f), 7.0f);
}

TEST(AnimationCurve, FollowsItsTangentsBetweenKeys) {
    struct Case {
        const char* name;
        AnimationCurve curve;
        float time;
        float expected;
    };
    // The overshoot value comes from the cubic Hermite form at s = 0.6: the leaving slope adds 5 *
    // 0.096 = 0.48 and the end value 0.648, together 1.128. In the three-key case 1.5 lies halfway
    // down the second segment, from 10 to 0.
    const Case cases[] = {
        {"straight line", AnimationCurve::linear(0, 0, 2, 4), 0.5f, 1.0f},
        {"straight line", AnimationCurve::linear(0, 0, 2, 4), 1.5f, 3.0f},
        // Flat ends: the smoothstep 3s^2 - 2s^3.
        {"ease in and out", AnimationCurve::ease_in_out(0, 0, 1, 1), 0.25f, 0.15625f},
        {"ease in and out", AnimationCurve::ease_in_out(0, 0, 1, 1), 0.5f, 0.5f},
        // Leaving at slope 2 and arriving flat: s(2 - s) on a unit segment.
        {"ease out", AnimationCurve({{0, 0, 0, 2}, {1, 1, 0, 0}}), 0.5f, 0.75f},
        // Going up past the end value before it settles: an overshoot.
        {"overshoot", AnimationCurve({{0, 0, 0, 5}, {1, 1, 0, 0}}), 0.6f, 1.128f},
        {"three keys", AnimationCurve({{0, 0, 0, 0}, {1, 10, 0, 0}, {2, 0, 0, 0}}), 1.5f, 5.0f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(c.curve.evaluate(c.time), c.expected, 1e-5) << c.name << " at " << c.time;
    }
}

TEST(AnimationCurve, KeepsItsKeysInTimeOrderAndOneKeyPerTime) {
    AnimationCurve curve;
    curve.add_key({2.0f, 20.0f, 0, 0});
    curve.add_key({0.0f, 0.0f, 0, 0});
    curve.add_key({1.0f, 5.0f, 0, 0});
    // A second key at time 1 replaces the first, so four additions leave three keys and the value
    // there is 10, not 5.
    curve.add_key({1.0f, 10.0f, 0, 0});
    ASSERT_EQ(curve.keys().size(), 3u);
    EXPECT_FLOAT_EQ(curve.keys()[0].time, 0.0f);
    EXPECT_FLOAT_EQ(curve.keys()[1].value, 10.0f);
    EXPECT_FLOAT_EQ(curve.keys()[2].time, 2.0f);
    EXPECT_FLOAT_EQ(curve.end_time(), 2.0f);
    EXPECT_FLOAT_EQ(curve.evaluate(1.0f), 10.0f);
}

TEST(AnimationCurve, CrossesTheReflectionBoundaryAsAListOfKeys) {
    // The slopes 2 and 0.5 are there so that a conversion that dropped them would fail the
    // comparison.
    const AnimationCurve curve({{0, 0, 0, 2}, {1, 1, 0.5f, 0}});
    AnimationCurve back;
    ASSERT_TRUE(ValueTraits<AnimationCurve>::from_value(
        ValueTraits<AnimationCurve>::to_value(curve), back));
    EXPECT_EQ(back, curve);

    // A key may be just time and value, with both slopes taken as 0. The pairs are given out of
    // order and must come back sorted.
    AnimationCurve short_keys;
    ASSERT_TRUE(ValueTraits<AnimationCurve>::from_value(
        Value(Value::List{Value(Value::List{Value(1), Value(3)}),
                          Value(Value::List{Value(0), Value(1)})}),
        short_keys));
    EXPECT_EQ(short_keys, AnimationCurve({{0, 1, 0, 0}, {1, 3, 0, 0}}));

    // Refused in turn: a value that is no list, a key that is no list, a key of three numbers, a
    // text where a number belongs, and an infinite value.
    const Value rejected[] = {
        Value(3),
        Value(Value::List{Value(1)}),
        Value(Value::List{Value(Value::List{Value(0), Value(1), Value(2)})}),
        Value(Value::List{Value(Value::List{Value(0), Value("one")})}),
        Value(Value::List{
            Value(Value::List{Value(0), Value(std::numeric_limits<float>::infinity())})}),
    };
    for (const Value& value : rejected) {
        // Starting from a filled curve shows that a failed read leaves its target untouched.
        AnimationCurve kept = curve;
        EXPECT_FALSE(ValueTraits<AnimationCurve>::from_value(value, kept)) << value.to_text();
        EXPECT_EQ(kept, curve);
    }
}

}  // namespace
}  // namespace engine
