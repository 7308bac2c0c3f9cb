/*
 * Checks the escape-mission side of array_start_pos: the player is moved to a fixed start, and
 * gentlemen are spawned one per frame at listed positions. The fixture builds a small scene around
 * the component, and the tests request a spawn, step the world frame by frame and count the
 * objects tagged gentleman.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/World.h"
#include "mission/array_start_pos.h"
#include "tests/mission/MissionTestSupport.h"

namespace {

class EscapeMission : public ::testing::Test {
protected:
    EscapeMission() {
        auto& player = scene.create_object("player");
        player.set_tag("Player");
        auto& holder = scene.create_object("start");
        // The holder stays inactive while its component is filled in, so the component wakes with
        // its start point, positions and prefab already set.
        holder.set_active(false);
        start = &holder.add<array_start_pos>();
        auto& fixed = scene.create_object("fixed_start");
        fixed.transform().set_position({4.0f, 0.0f, -3.0f});
        start->player_start_pos = &fixed;
        start->is_escape_mission = true;
        start->gentle_man_pos_escape_mission = points_along_x(scene, {1.0f, 2.0f, 3.0f});
        start->gentleman_prefab = std::make_shared<engine::Template>(engine::Template{
            "gentleman", [](engine::SceneObject& root) { root.set_tag("gentleman"); }});
        holder.set_active(true);
    }

    std::size_t gentlemen() const { return world.find_all_with_tag("gentleman").size(); }

    engine::World world;
    // Initialised from world, so it must stay declared after it.
    engine::Scene& scene = world.create_scene("1");
    array_start_pos* start = nullptr;
};

TEST_F(EscapeMission, MovesThePlayerToTheFixedStart) {
    EXPECT_EQ(world.find_with_tag("Player")->transform().position(), glm::vec3(4.0f, 0.0f, -3.0f));
}

TEST_F(EscapeMission, SpawnsOneGentlemanPerFrameUpToTheCount) {
    start->spwan_gentle_man_escape_mission = 2;
    world.run_frame();
    EXPECT_EQ(gentlemen(), 0u) << "nothing before the scene asks";
    start->spawn_gentle_man();
    world.run_frame();
    EXPECT_EQ(gentlemen(), 1u);
    // One more frame would be enough for the second gentleman; the other four show that spawning
    // stops by itself.
    for (int frame = 0; frame < 5; ++frame) world.run_frame();
    EXPECT_EQ(gentlemen(), 2u);
    EXPECT_FALSE(start->yes_spawn);
}

TEST_F(EscapeMission, AskingForMoreThanThePositionsStopsAtTheLastWithAnErrorLine) {
    // The fixture lists three positions, so a request for five ends at 3.
    start->spwan_gentle_man_escape_mission = 5;
    start->spawn_gentle_man();
    for (int frame = 0; frame < 10; ++frame) world.run_frame();
    EXPECT_EQ(gentlemen(), 3u);
    EXPECT_TRUE(log_has_error_containing(world, "more gentlemen"));
}

}  // namespace
