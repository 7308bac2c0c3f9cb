#include <vector>

#include "kit/ApproachGrid.h"
#include "tests/kit/KitFixture.h"

namespace kit::test {
namespace {

// The player at the origin; a long wall 10 m in front of them that no one sees through.
class ApproachTest : public KitTest {
protected:
    ApproachTest() { add_box("wall", {0, 2, -10}, {30, 4, 1}); }

    ApproachGrid& add_grid() {
        auto& grid = scene.create_object("map").add<ApproachGrid>();
        grid.min_corner = {-40, -40};
        grid.max_corner = {40, 40};
        return grid;
    }
    EnemyAI& released_enemy(const glm::vec3& at) {
        auto& mind = *add_enemy(at).get<EnemyAI>();
        mind.IsAllowToAttack = true;
        return mind;
    }
    float flat_distance_to_player(const EnemyAI& enemy) const {
        glm::vec3 away = enemy.object().transform().position() - player.transform().position();
        away.y = 0.0f;
        return glm::length(away);
    }

    engine::SceneObject& player = add_player();
};

TEST_F(ApproachTest, GroundUnderObstaclesAndOffTheGridIsNotWalkable) {
    ApproachGrid& grid = add_grid();
    EXPECT_TRUE(grid.is_walkable({0, 0, -5}));
    EXPECT_TRUE(grid.is_walkable({0, 0, -20}));
    EXPECT_FALSE(grid.is_walkable({0, 0, -10}));
    EXPECT_FALSE(grid.is_walkable({14.8f, 0, -10.2f}));
    EXPECT_FALSE(grid.is_walkable({0, 0, -45}));
    EXPECT_TRUE(grid.is_walkable({0, 0, 0})) << "the player blocks no one's way";
}

// Each mission samples the ground anew but finds the sampling of an earlier mission on the same
// map; anything that blocks the ground moved, added or taken away must be sampled afresh.
TEST_F(ApproachTest, ALaterGridFindsTheGroundAsItNowIs) {
    ASSERT_FALSE(add_grid().is_walkable({0, 0, -10}));
    EXPECT_FALSE(add_grid().is_walkable({0, 0, -10})) << "the same map";

    world.find_object("wall")->transform().set_position({0, 2, 10});
    ApproachGrid& after_move = add_grid();
    EXPECT_TRUE(after_move.is_walkable({0, 0, -10}));
    EXPECT_FALSE(after_move.is_walkable({0, 0, 10}));

    add_box("pillar", {20, 2, 20}, {2, 4, 2});
    EXPECT_FALSE(add_grid().is_walkable({20, 0, 20}));
    world.find_object("pillar")->get<engine::BoxCollider>()->size = {0.1f, 4, 0.1f};
    EXPECT_TRUE(add_grid().is_walkable({20.9f, 0, 20.9f}));
}

TEST_F(ApproachTest, TheWayLeadsRoundTheWallNotIntoIt) {
    ApproachGrid& grid = add_grid();
    const glm::vec3 behind{0, 0, -20};
    const glm::vec3 step = grid.next_step(behind, player.transform().position());
    EXPECT_GT(std::abs(step.x), 0.5f) << "the first steps turn aside towards an end of the wall";
    EXPECT_LT(glm::distance(step, behind), 4.0f);
    // Off the grid there is no way to follow: straight for the target.
    EXPECT_EQ(grid.next_step({0, 0, -60}, {1, 0, 1}), glm::vec3(1, 0, 1));
}

// The way is searched only as far out as the walkers asking so far stand. Whoever asks first, a
// walker gets the step it gets once the whole grid has been searched: one farther out than an
// earlier one, and one pressed into the wall, whose walkable neighbours all count.
TEST_F(ApproachTest, AWalkerGetsTheSameStepWhoeverAskedBeforeIt) {
    const glm::vec3 target = player.transform().position();
    const std::vector<glm::vec3> earlier{{2, 0, 3}, {-39, 0, -39}, {39, 0, -39}};
    const std::vector<glm::vec3> walkers{{0, 0, -20},    {-30, 0, -35}, {14.6f, 0, -10.0f},
                                         {0, 0, -10.2f}, {35, 0, 35},   {-5, 0, -11}};
    for (const glm::vec3& from : walkers) {
        ApproachGrid& searched_whole = add_grid();
        for (const glm::vec3& other : earlier) searched_whole.next_step(other, target);
        const glm::vec3 expected = searched_whole.next_step(from, target);
        ApproachGrid& after_near = add_grid();
        after_near.next_step(earlier.front(), target);
        EXPECT_EQ(after_near.next_step(from, target), expected) << from.x << ", " << from.z;
        EXPECT_EQ(add_grid().next_step(from, target), expected) << from.x << ", " << from.z;
    }
}

// Out of sight behind the wall, a released enemy walks round it and finds the player.
TEST_F(ApproachTest, AReleasedEnemyWalksRoundTheWallAndFindsThePlayer) {
    add_grid();
    EnemyAI& enemy = released_enemy({0, 0, -20});
    run_seconds(1.0f);
    EXPECT_FALSE(enemy.isenemyfound);
    EXPECT_FLOAT_EQ(player.get<PlayerHealth>()->hit_points, 100.0f);
    run_seconds(14.0f);
    EXPECT_TRUE(enemy.isenemyfound);
    EXPECT_LT(flat_distance_to_player(enemy), enemy.attack_distance + 1.0f);
}

// Far beyond sight in the open, with no grid in the scene, it heads straight for the player;
// held back, it stands where it was placed.
TEST_F(ApproachTest, WithoutAGridAReleasedEnemyStillComesAndAHeldOneStays) {
    EnemyAI& released = released_enemy({20, 0, 70});
    EnemyAI& held = *add_enemy({-20, 0, 70}).get<EnemyAI>();
    const float held_from = flat_distance_to_player(held);
    run_seconds(5.0f);
    EXPECT_LT(flat_distance_to_player(released), 60.0f);
    EXPECT_FLOAT_EQ(flat_distance_to_player(held), held_from);
}

}  // namespace
}  // namespace kit::test
