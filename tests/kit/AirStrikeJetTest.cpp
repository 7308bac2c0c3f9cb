/*
 * Runs the air strike jet in a headless world and checks its blast, its climb, its dependence on
 * scaled time and its choice of target. The fixture puts a kill counter in the scene before a test
 * adds enemies, then spawns the jet short of the target and below it. Frames run after that, and
 * the tests read the jet, the enemies' health and the counter.
 */
#include "kit/AirStrikeJet.h"
#include "tests/kit/KitFixture.h"

namespace kit::test {
namespace {

// Facing +X, as the air strike turns the jet towards its target.
const glm::quat facing_east = glm::angleAxis(glm::radians(-90.0f), glm::vec3(0, 1, 0));

class AirStrikeJetTest : public KitTest {
protected:
    // For the target at (20, 0, 20) the jet starts at (10, -2, 20), ten metres short along its
    // heading. The target is set before any frame runs, so the jet does not have to pick one
    // itself.
    engine::SceneObject& call_in(const glm::vec3& point) {
        engine::SceneObject& jet = world.instantiate(air_strike_jet_template(game_names()),
                                                     point + glm::vec3(-10, -2, 0), facing_east);
        jet.get<AirStrikeJet>()->set_target(point);
        return jet;
    }

    KillCounter& kills = add_wave_system();
    const glm::vec3 target{20, 0, 20};
};

TEST_F(AirStrikeJetTest, BombsEnemiesWithinItsBlastAndSparesTheRest) {
    engine::SceneObject& near = add_enemy(target + glm::vec3(10, 0, 0));
    engine::SceneObject& edge = add_enemy(target + glm::vec3(0, 0, 24.5f));
    engine::SceneObject& far = add_enemy(target + glm::vec3(0, 0, 40));
    // The jet is gone by the end of the test, so it is held by a Ref, which then tests false; a
    // plain reference would dangle.
    engine::Ref<engine::SceneObject> jet = &call_in(target);
    run_seconds(1.0f);
    EXPECT_TRUE(jet->get<AirStrikeJet>()->has_bombed);
    EXPECT_TRUE(near.get<EnemyHealth>()->is_dead);
    EXPECT_TRUE(edge.get<EnemyHealth>()->is_dead);
    EXPECT_FLOAT_EQ(far.get<EnemyHealth>()->hit_points, 100.0f);
    EXPECT_EQ(kills.calls, 2);
    run_seconds(jet->get<AirStrikeJet>()->leave_seconds);
    EXPECT_FALSE(jet);
}

TEST_F(AirStrikeJetTest, ClimbsToItsAltitudeAndStandsStillWhileTimeStands) {
    engine::SceneObject& enemy = add_enemy(target);
    engine::SceneObject& jet = call_in(target);
    // Time must stop before the jet's first frame. That frame still lifts it to its altitude, but
    // x has to stay at exactly 10.
    world.clock().set_time_scale(0.0f);
    world.run_frame();
    const glm::vec3 start = jet.transform().position();
    EXPECT_FLOAT_EQ(start.y, target.y + jet.get<AirStrikeJet>()->altitude);
    EXPECT_FLOAT_EQ(start.x, target.x - 10.0f);
    run_seconds(3.0f);
    EXPECT_EQ(jet.transform().position(), start);
    EXPECT_FALSE(jet.get<AirStrikeJet>()->has_bombed);
    EXPECT_FLOAT_EQ(enemy.get<EnemyHealth>()->hit_points, 100.0f);
}

TEST_F(AirStrikeJetTest, WithoutATargetItBombsWhereThePlayerStands) {
    add_player({5, 0, 5});
    engine::SceneObject& jet =
        world.instantiate(air_strike_jet_template(game_names()), {-5, -2, 5}, facing_east);
    world.run_frame();
    // The next line dereferences the target, so the test must end here if there is none.
    ASSERT_TRUE(jet.get<AirStrikeJet>()->target());
    const glm::vec3 aimed = *jet.get<AirStrikeJet>()->target();
    EXPECT_NEAR(aimed.x, 5.0f, 1e-4);
    EXPECT_NEAR(aimed.z, 5.0f, 1e-4);
}

}  // namespace
}  // namespace kit::test
