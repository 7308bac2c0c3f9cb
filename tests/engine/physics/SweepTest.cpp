/*
 * Checks the space's shape queries against walls and balls at known places. sphere_sweep() reports
 * the first hit on a straight path, slide_move() returns where a walker ends after being stopped
 * and turned along what it meets, and overlap_sphere() lists the objects within a radius. The
 * walker tests feed each result back in as the next start, so small errors that add up over many
 * frames would show.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "tests/engine/physics/PhysicsFixture.h"

namespace engine::physics_test {
namespace {

constexpr float walker_radius = 0.5f;
// Where a walker's centre stands when it touches the wall's face at z = 0.5, less what float
// rounding may take: a walker may end a step exactly touching the wall.
constexpr float touching_wall = 1.0f - 1e-4f;

TEST_F(PhysicsTest, SphereSweepStopsAtTheFirstWall) {
    add_wall();
    add_box("second_wall", {0, 0, -4}, {20, 20, 1});

    // The path runs through both walls. The distance is the travel of the sphere's centre, from z
    // = 5 to z = 1, while the point lies on the wall's face at 0.5.
    const auto hit = space().sphere_sweep({1, 0, 5}, {1, 0, -10}, walker_radius);

    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object->name(), "wall");
    EXPECT_NEAR(hit->distance, 4.0f, 1e-2);
    EXPECT_NEAR(hit->point.z, 0.5f, 1e-2);
    EXPECT_NEAR(hit->normal.z, 1.0f, 1e-3);
}

struct SweepMissCase {
    std::string name;
    // In "StopsShortOfTheWall" the centre ends at 1.01, so the front of the sphere is at 0.51,
    // just 0.01 from the face. In "DoesNotMove" the end equals the start, a path with no
    // direction.
    glm::vec3 to;
    std::uint32_t mask;
    bool wall_is_trigger;
};

class SphereSweepMissTest : public PhysicsTableTest<SweepMissCase> {};

TEST_P(SphereSweepMissTest, FindsNothing) {
    add_wall().get<Collider>()->is_trigger = GetParam().wall_is_trigger;
    EXPECT_FALSE(space().sphere_sweep({0, 0, 5}, GetParam().to, walker_radius, GetParam().mask));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SphereSweepMissTest,
    ::testing::Values(SweepMissCase{"StopsShortOfTheWall", {0, 0, 1.01f}, all_layers, false},
                      SweepMissCase{"MovesAway", {0, 0, 9}, all_layers, false},
                      SweepMissCase{"DoesNotMove", {0, 0, 5}, all_layers, false},
                      SweepMissCase{"WallMaskedOut", {0, 0, -5}, mask_without(0), false},
                      SweepMissCase{"WallIsATrigger", {0, 0, -5}, all_layers, true}),
    CaseName());

TEST_F(PhysicsTest, SphereSweepOfNoRadiusIsARay) {
    add_wall();
    const auto hit = space().sphere_sweep({0, 0, 5}, {0, 0, -5}, 0);
    ASSERT_TRUE(hit);
    // A ray runs up to the face itself, 5 - 0.5 = 4.5, where a sphere of radius 0.5 would stop at
    // 4.0.
    EXPECT_NEAR(hit->distance, 4.5f, 1e-3);
}

TEST_F(PhysicsTest, SlideMoveWithNothingInTheWayTakesTheWholeStep) {
    add_wall();
    const glm::vec3 end = space().slide_move({0, 0, 5}, {1, 2, -3}, walker_radius);
    // The step ends with the walker's front at z = 1.5, clear of the wall, so nothing may be cut
    // from it.
    EXPECT_NEAR(glm::distance(end, glm::vec3(1, 2, 2)), 0.0f, 1e-5);
}

TEST_F(PhysicsTest, SlideMoveIntoAWallStopsAtItAndKeepsTheSlidingPart) {
    add_wall();
    // The wall stops the walker after a third of the step. The z part is lost from there on, but x
    // must still gain the full 3.
    const glm::vec3 end = space().slide_move({0, 0, 2}, {3, 0, -3}, walker_radius);
    EXPECT_NEAR(end.x, 3.0f, 0.05f);
    EXPECT_NEAR(end.y, 0.0f, 1e-3);
    EXPECT_GE(end.z, touching_wall);
    EXPECT_NEAR(end.z, touching_wall, 0.05f);

    // Nothing of a head-on step runs along the wall, so the walker must stop without slipping
    // sideways.
    const glm::vec3 head_on = space().slide_move({0, 0, 2}, {0, 0, -10}, walker_radius);
    EXPECT_NEAR(head_on.x, 0.0f, 1e-3);
    EXPECT_GE(head_on.z, touching_wall);
    EXPECT_NEAR(head_on.z, touching_wall, 0.05f);
}

// A walker pushing into a wall frame after frame, as a player holding a key does.
TEST_F(PhysicsTest, SlideMoveNeverCrossesTheWall) {
    add_wall();
    // From a shallow slide to a head-on push; the last one brings the walker from z = 3 to exactly
    // touching the wall in two steps.
    const std::vector<glm::vec3> steps{{0.1f, 0, -0.2f}, {0.05f, 0.02f, -0.5f}, {0, 0, -1}};
    for (const glm::vec3& step : steps) {
        glm::vec3 walker{0, 0, 3};
        // The lowest z of the run is checked, since a walker that crossed and came back would end
        // up in a valid place.
        float lowest_z = walker.z;
        for (int frame = 0; frame < 120; ++frame) {
            walker = space().slide_move(walker, step, walker_radius);
            lowest_z = std::min(lowest_z, walker.z);
        }
        EXPECT_GE(lowest_z, touching_wall);
        // Sliding may lose or gain 5 percent of the way: 12 give or take 0.6 for the first step.
        // Without movement on an axis just 1e-3 remains.
        EXPECT_NEAR(walker.x, step.x * 120, 0.05f * 120 * std::abs(step.x) + 1e-3);
        EXPECT_NEAR(walker.y, step.y * 120, 0.05f * 120 * std::abs(step.y) + 1e-3);
    }
}

TEST_F(PhysicsTest, SlideMoveIntoACornerStaysOutOfBothWalls) {
    add_wall();
    // Its face towards the walker is the plane x = 2.
    add_box("side_wall", {2.5f, 0, 5}, {1, 20, 10});
    glm::vec3 walker{0, 0, 3};
    for (int frame = 0; frame < 60; ++frame) {
        // The walker reaches the side wall after 5 frames and the other after 7, then pushes into
        // both. Sliding along one wall must not carry it through the other.
        walker = space().slide_move(walker, {0.3f, 0, -0.3f}, walker_radius);
        EXPECT_GE(walker.z, touching_wall);
        EXPECT_LE(walker.x, 2.0f - walker_radius);
    }
    EXPECT_NEAR(walker.x, 2.0f - walker_radius, 0.05f);
    EXPECT_NEAR(walker.z, touching_wall, 0.05f);
}

TEST_F(PhysicsTest, OverlapSphereFindsWhatIsInsideTheRadius) {
    add_ball("inside", {1, 0, 0}, 0.5f);
    // The centre lies outside the radius of 3, but the near face at x = 2.7 lies inside it.
    add_box("reaching_in", {3.2f, 0, 0}, {1, 1, 1});
    add_ball("outside", {5, 0, 0}, 0.5f);
    // Lies wholly inside the query sphere, so it has to be found though the two surfaces do not
    // meet.
    add_ball("enclosed_tiny", {0, 0.5f, 0}, 0.1f);
    add_ball("other_layer", {0, -1, 0}, 0.5f, 5);
    add_ball("zone", {-1, 0, 0}, 0.5f).get<Collider>()->is_trigger = true;
    SceneObject& twice = add_ball("two_colliders", {0, 0, 1}, 0.5f);
    // A second collider on the same object, which must still be listed once.
    twice.add<BoxCollider>().size = {0.5f, 0.5f, 0.5f};

    const auto names = [](const std::vector<SceneObject*>& objects) {
        std::vector<std::string> listed;
        for (const SceneObject* object : objects) listed.push_back(object->name());
        // Sorted so that the comparison does not depend on the order in which the query finds
        // things.
        std::sort(listed.begin(), listed.end());
        return listed;
    };
    using Names = std::vector<std::string>;
    EXPECT_EQ(names(space().overlap_sphere({0, 0, 0}, 3, mask_without(5))),
              (Names{"enclosed_tiny", "inside", "reaching_in", "two_colliders"}));
    EXPECT_EQ(
        names(space().overlap_sphere({0, 0, 0}, 3, all_layers, true)),
        (Names{"enclosed_tiny", "inside", "other_layer", "reaching_in", "two_colliders", "zone"}));
    // A radius of zero and an empty mask both give an empty list.
    EXPECT_TRUE(space().overlap_sphere({0, 0, 0}, 0).empty());
    EXPECT_TRUE(space().overlap_sphere({0, 0, 0}, 3, 0).empty());
}

}  // namespace
}  // namespace engine::physics_test
