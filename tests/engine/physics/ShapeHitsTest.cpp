/*
 * Sends straight paths at a box or a capsule and compares where they meet the surface, and the
 * normal there, with answers worked out by hand. Each row of one table names the shape, the path
 * and the expected hit; a single test body picks the query from the row and treats a row without a
 * fraction as a miss. Rows share no state, and no world is built.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "engine/physics/ShapeHits.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace engine::physics_test {
namespace {

// A box of half sizes 1 × 1 × 1 and a capsule of half height 1 and radius 0.5, met by paths
// whose answers can be worked out by hand.
struct ShapeHitCase {
    std::string name;
    bool capsule;
    // Goes to the box query only; above zero it also changes the start rule from passes to
    // stops_inward.
    float rounding;
    glm::vec3 from;
    glm::vec3 path;
    std::optional<float> fraction;
    glm::vec3 normal;
};

class ShapeHitTest : public ::testing::TestWithParam<ShapeHitCase> {};

TEST_P(ShapeHitTest, MeetsTheSurfaceWhereItIs) {
    const ShapeHitCase& c = GetParam();
    const std::optional<ShapeHit> hit =
        c.capsule
            ? path_meets_capsule(c.from, c.path, 1.0f, 0.5f, StartInside::stops_inward)
            : path_meets_box(c.from, c.path, glm::vec3(1.0f), c.rounding,
                             c.rounding > 0.0f ? StartInside::stops_inward : StartInside::passes);
    // Stops the test on a mismatch, so the expected fraction is dereferenced below only when it
    // holds a value.
    ASSERT_EQ(hit.has_value(), c.fraction.has_value());
    if (!hit) return;
    EXPECT_NEAR(hit->fraction, *c.fraction, 1e-5);
    EXPECT_NEAR(glm::distance(hit->normal, c.normal), 0.0f, 1e-4);
}

// About 0.7071. RoundedEdge starts at x = 1.3536, where the rounding of radius 0.5 also reaches z
// = 1.3536, so it meets the path at (5 - 1.3536) / 10 = 0.3646.
const float diagonal = 1.0f / std::sqrt(2.0f);

INSTANTIATE_TEST_SUITE_P(
    Cases, ShapeHitTest,
    ::testing::Values(
        ShapeHitCase{"BoxFace", false, 0.0f, {0, 0, 5}, {0, 0, -10}, 0.4f, {0, 0, 1}},
        ShapeHitCase{"BoxMissedBeside", false, 0.0f, {1.01f, 0, 5}, {0, 0, -10}, {}, {}},
        ShapeHitCase{"BoxFromInsidePasses", false, 0.0f, {0, 0, 0}, {0, 0, -10}, {}, {}},
        ShapeHitCase{"BoxShortOfIt", false, 0.0f, {0, 0, 5}, {0, 0, -3.9f}, {}, {}},
        // A sweep of radius 0.5 passes the edge at x = z = 1 on its rounded part.
        ShapeHitCase{"RoundedFace", false, 0.5f, {0, 0, 5}, {0, 0, -10}, 0.35f, {0, 0, 1}},
        ShapeHitCase{"RoundedEdge",
                     false,
                     0.5f,
                     {1.0f + diagonal * 0.5f, 0, 5},
                     {0, 0, -10},
                     (5.0f - 1.0f - diagonal * 0.5f) / 10.0f,
                     {diagonal, 0, diagonal}},
        ShapeHitCase{"RoundedCornerMissed", false, 0.5f, {1.4f, 1.4f, 5}, {0, 0, -10}, {}, {}},
        ShapeHitCase{
            "RoundedOverlapMovingIn", false, 0.5f, {0, 0, 1.2f}, {0, 0, -1}, 0.0f, {0, 0, 1}},
        ShapeHitCase{"RoundedOverlapMovingOut", false, 0.5f, {0, 0, 1.2f}, {0, 0, 1}, {}, {}},
        ShapeHitCase{"CapsuleSide", true, 0, {3, 0.5f, 0}, {-6, 0, 0}, 2.5f / 6.0f, {1, 0, 0}},
        ShapeHitCase{"CapsuleTop", true, 0, {0, 4, 0}, {0, -4, 0}, 2.5f / 4.0f, {0, 1, 0}},
        ShapeHitCase{"CapsuleMissedAboveTheCap", true, 0, {3, 1.6f, 0}, {-6, 0, 0}, {}, {}},
        ShapeHitCase{"CapsuleOverlapMovingIn", true, 0, {0.4f, 0, 0}, {-1, 0, 0}, 0.0f, {1, 0, 0}}),
    CaseName());

}  // namespace
}  // namespace engine::physics_test
