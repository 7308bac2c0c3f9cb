/*
 * Runs enemies against a player at the origin and checks sight, attack, approach, cover, death and
 * the clearing of the corpse. Each test places an enemy, sets the fields of its EnemyAI that
 * matter, runs frames for a stretch of game time and then reads the player's health, the enemy's
 * state or the kill counter. Two parameterised suites vary what stands between the two and the
 * state the player is in.
 */
#include "engine/physics/RigidBody.h"
#include "tests/kit/KitFixture.h"

namespace kit::test {
namespace {

class EnemyTest : public KitTest {
protected:
    float player_hit_points() const { return player.get<PlayerHealth>()->hit_points; }
    // Height is dropped so that distances and positions are compared along the ground alone.
    glm::vec3 flat_position(const engine::SceneObject& object) const {
        glm::vec3 at = object.transform().position();
        at.y = 0.0f;
        return at;
    }

    // Members are initialised in this order, so the wave system is in the scene before add_player
    // runs the first frame.
    KillCounter& kills = add_wave_system();
    engine::SceneObject& player = add_player();
};

struct SightCase {
    std::string name;
    glm::vec3 enemy_at;
    bool wall_between;
    bool found;
};

class EnemySightTest : public EnemyTest, public ::testing::WithParamInterface<SightCase> {};

// Held back from attacking, an enemy still notices the player, and never hurts them.
TEST_P(EnemySightTest, HeldEnemyFindsThePlayerOnlyByClearSightInRange) {
    // The wall crosses the line of sight halfway, at z = -5, and reaches from the ground to a
    // height of 4.
    if (GetParam().wall_between) add_box("wall", {0, 2, -5}, {20, 4, 1});
    engine::SceneObject& enemy = add_enemy(GetParam().enemy_at);
    const glm::vec3 start = enemy.transform().position();
    run_seconds(6.0f);
    EXPECT_EQ(enemy.get<EnemyAI>()->isenemyfound, GetParam().found);
    EXPECT_FLOAT_EQ(player_hit_points(), 100.0f);
    EXPECT_EQ(enemy.transform().position(), start);
}

// The last argument turns each case's name into part of the test's name, so names must be unique
// and free of spaces.
INSTANTIATE_TEST_SUITE_P(Sight, EnemySightTest,
                         ::testing::Values(SightCase{"Clear", {0, 0, -10}, false, true},
                                           SightCase{"BehindWall", {0, 0, -10}, true, false},
                                           SightCase{"TooFar", {0, 0, -90}, false, false}),
                         [](const auto& entry) { return entry.param.name; });

TEST_F(EnemyTest, AllowedEnemyThatSeesThePlayerHurtsThemOverTime) {
    engine::SceneObject& enemy = add_enemy({0, 0, -10});
    enemy.get<EnemyAI>()->IsAllowToAttack = true;
    run_seconds(1.0f);
    // Damage may already have been done in the first second, so the later value is compared with
    // this one and not with 100, which shows that the harm goes on.
    const float after_a_second = player_hit_points();
    run_seconds(8.0f);
    EXPECT_TRUE(enemy.get<EnemyAI>()->isenemyfound);
    EXPECT_LT(player_hit_points(), after_a_second);
}

TEST_F(EnemyTest, TimeScaleZeroFreezesAnAllowedEnemy) {
    engine::SceneObject& enemy = add_enemy({0, 0, -40});
    enemy.get<EnemyAI>()->IsAllowToAttack = true;
    world.clock().set_time_scale(0.0f);
    run_seconds(5.0f);
    EXPECT_FALSE(enemy.get<EnemyAI>()->isenemyfound);
    EXPECT_EQ(flat_position(enemy), glm::vec3(0, 0, -40));
    EXPECT_FLOAT_EQ(player_hit_points(), 100.0f);
}

TEST_F(EnemyTest, DistantEnemyClosesIn) {
    engine::SceneObject& enemy = add_enemy({0, 0, -40});
    enemy.get<EnemyAI>()->IsAllowToAttack = true;
    run_seconds(3.0f);
    EXPECT_LT(glm::length(flat_position(enemy)), 35.0f);
    // The enemy must come nearer but stop at about its attack distance; the metre allows for
    // overshoot.
    EXPECT_GT(glm::length(flat_position(enemy)), enemy.get<EnemyAI>()->attack_distance - 1.0f);
}

// The crate stands between the player and a spot a few steps to the enemy's side.
TEST_F(EnemyTest, ReloadsInCoverOutOfThePlayersSight) {
    // The crate covers x from 2 to 4 and leaves the first line of fire along x = 0 open. From x =
    // 3.5 at z = -15, the line to the player passes z = -13 at about x = 3, inside the crate.
    add_box("crate", {3, 1.25f, -13}, {2, 2.5f, 1});
    engine::SceneObject& enemy = add_enemy({0, 0, -15});
    auto& mind = *enemy.get<EnemyAI>();
    mind.IsAllowToAttack = true;
    // A long reload keeps the enemy in cover through all the checks, which end about 2.2 seconds
    // after the burst.
    mind.reload_seconds = 10.0f;
    // This is the time a full burst takes, plus a little slack for the enemy to start its reload.
    run_seconds(mind.burst_size / mind.fire_rate + 0.2f);
    EXPECT_TRUE(mind.is_in_cover());
    run_seconds(1.5f);
    EXPECT_GT(enemy.transform().position().x, 3.5f);
    // The burst may have hit, so health is measured again once the enemy is behind the crate.
    const float in_cover = player_hit_points();
    run_seconds(0.5f);
    EXPECT_FLOAT_EQ(player_hit_points(), in_cover);
}

TEST_F(EnemyTest, DeathIsReportedOnceAndLeavesARagdollThatFalls) {
    engine::SceneObject& enemy = add_enemy({0, 0, -10});
    auto& health = *enemy.get<EnemyHealth>();
    // Of 100 hit points the first hit leaves 40, the second kills, and the third lands on a dead
    // enemy and must not count as another kill.
    health.take_hit(60, false);
    EXPECT_EQ(kills.calls, 0);
    health.take_hit(60, false);
    health.take_hit(60, true);
    EXPECT_TRUE(health.is_dead);
    EXPECT_EQ(kills.calls, 1);
    EXPECT_TRUE(enemy.get<EnemyAI>()->is_stopped());

    engine::SceneObject* body = enemy.find_child("body");
    ASSERT_NE(body, nullptr);
    ASSERT_NE(body->get<engine::RigidBody>(), nullptr);
    EXPECT_TRUE(body->get<engine::RigidBody>()->is_dynamic());
    const float standing = body->transform().position().y;
    run_seconds(3.0f);
    EXPECT_LT(body->transform().position().y, standing - 0.2f);
    EXPECT_EQ(kills.calls, 1);
}

TEST_F(EnemyTest, CorpseIsClearedAwayAfterAWhile) {
    engine::Ref<engine::SceneObject> enemy = &add_enemy({0, 0, -10});
    enemy->get<EnemyHealth>()->take_hit(500, false);
    // Stops a second short of the clearing time; the 1.5 seconds after that end half a second past
    // it.
    run_seconds(enemy->get<EnemyHealth>()->corpse_seconds - 1.0f);
    EXPECT_TRUE(enemy);
    run_seconds(1.5f);
    EXPECT_FALSE(enemy);
}

enum class PlayerState { alive, dead, hidden };

struct TargetCase {
    std::string name;
    PlayerState state;
    bool shot_at;
};

class EnemyTargetTest : public EnemyTest, public ::testing::WithParamInterface<TargetCase> {};

// After a one-round burst an enemy ducks to reload: only an enemy that fired gets there.
TEST_P(EnemyTargetTest, OnlyALivingVisiblePlayerIsShotAt) {
    engine::SceneObject& enemy = add_enemy({0, 0, -10});
    auto& mind = *enemy.get<EnemyAI>();
    mind.IsAllowToAttack = true;
    // With one round to a burst, a single shot sends the enemy to reload, so is_in_cover tells
    // whether it fired, even if the shot missed.
    mind.burst_size = 1;
    mind.reload_seconds = 10.0f;
    if (GetParam().state == PlayerState::dead) player.get<PlayerHealth>()->take_damage(100);
    if (GetParam().state == PlayerState::hidden) player.set_active(false);
    run_seconds(2.0f);
    EXPECT_EQ(mind.is_in_cover(), GetParam().shot_at);
    // Health is checked for the hidden player alone: the dead one has lost it already, and the
    // living one may have been hit.
    if (GetParam().state == PlayerState::hidden) {
        EXPECT_FLOAT_EQ(player_hit_points(), 100.0f);
    }
}

INSTANTIATE_TEST_SUITE_P(Targets, EnemyTargetTest,
                         ::testing::Values(TargetCase{"Alive", PlayerState::alive, true},
                                           TargetCase{"Dead", PlayerState::dead, false},
                                           TargetCase{"Hidden", PlayerState::hidden, false}),
                         [](const auto& entry) { return entry.param.name; });

}  // namespace
}  // namespace kit::test
