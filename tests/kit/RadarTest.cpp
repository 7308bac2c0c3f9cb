/*
 * Checks which enemies the radar lists as blips and where it places them. Each test builds its own
 * bare world, without ground or a full player, because the radar finds the player and the enemies
 * by tag. The blips are read after a frame has been run.
 */
#include "kit/Radar.h"
#include "tests/kit/KitFixture.h"

namespace kit::test {
namespace {

Radar& add_radar(engine::Scene& scene) {
    auto& radar = scene.create_object("radar").add<Radar>();
    // The tags come from the same names the enemy template is given, so radar and enemies agree.
    radar.player_tag = game_names().player_tag;
    radar.enemy_tag = game_names().enemy_tag;
    return radar;
}

TEST(RadarBearingTest, BlipsShowLivingEnemiesInRangeRelativeToTheView) {
    engine::World world;
    engine::Scene& scene = world.create_scene("s");
    engine::SceneObject& player = scene.create_object("player");
    player.set_tag("Player");
    // Facing +X: an enemy to the east is dead ahead, one to the north (-Z) is on the left.
    player.transform().set_rotation(glm::angleAxis(glm::radians(-90.0f), glm::vec3(0, 1, 0)));
    world.instantiate(enemy_template(game_names()), {10, 0, 0}, glm::quat(1, 0, 0, 0));
    world.instantiate(enemy_template(game_names()), {0, 0, -20}, glm::quat(1, 0, 0, 0));
    // Well within reach of the others but killed at once, so its death is what keeps it off the
    // radar. The next one lives, and its 100 m distance is what leaves it out.
    world.instantiate(enemy_template(game_names()), {0, 0, 30}, glm::quat(1, 0, 0, 0))
        .get<EnemyHealth>()
        ->take_hit(500, false);
    world.instantiate(enemy_template(game_names()), {100, 0, 0}, glm::quat(1, 0, 0, 0));
    auto& radar = add_radar(scene);
    world.run_frame();

    ASSERT_EQ(radar.blips().size(), 2u);
    EXPECT_NEAR(radar.blips()[0].bearing, 0.0f, 1e-3);
    EXPECT_NEAR(radar.blips()[0].distance, 10.0f, 1e-3);
    // Bearings are in degrees from the view, negative to the left. The blips come in the order the
    // enemies were made.
    EXPECT_NEAR(radar.blips()[1].bearing, -90.0f, 1e-3);
    EXPECT_NEAR(radar.blips()[1].distance, 20.0f, 1e-3);
}

// Without a player there is no place or view to measure from, so a living enemy nearby still gives
// an empty list.
TEST(RadarBearingTest, NoPlayerNoBlips) {
    engine::World world;
    engine::Scene& scene = world.create_scene("s");
    world.instantiate(enemy_template(game_names()), {10, 0, 0}, glm::quat(1, 0, 0, 0));
    auto& radar = add_radar(scene);
    world.run_frame();
    EXPECT_TRUE(radar.blips().empty());
}

}  // namespace
}  // namespace kit::test
