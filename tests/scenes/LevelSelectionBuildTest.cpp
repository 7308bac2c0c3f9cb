#include <gtest/gtest.h>

#include <climits>

#include "ads/HouseAdSettings.h"
#include "engine/core/World.h"
#include "menus/mission_sel_locking.h"
#include "scenes/GameScenes.h"

namespace {

// The console can set the level count to any int; the menu still builds, with a bounded panel.
TEST(LevelSelectionBuild, ALevelCountOutOfRangeIsCutAndSaidSo) {
    const int saved = mission_sel_locking::levels_in_mission;
    for (const int count : {INT_MAX, -5}) {
        SCOPED_TRACE(count);
        mission_sel_locking::levels_in_mission = count;
        engine::World world;
        add_game_scenes(world.build_list());
        house_ad_settings(world).web_space = "off";
        world.open_scene_now("main_menu");
        const engine::SceneObject* panel = world.find_object("level_selection_panel");
        ASSERT_NE(panel, nullptr);
        const engine::SceneObject* grid = panel->find_child("levels");
        ASSERT_NE(grid, nullptr);
        // A locked and an unlocked button per level.
        EXPECT_EQ(grid->children().size(), count > 0 ? 2000u : 0u);
        const int shown = count > 0 ? 1000 : 0;
        EXPECT_TRUE(world.log().contains("level selection: levels_in_mission " +
                                         std::to_string(count) + " is outside 0 to 1000; showing " +
                                         std::to_string(shown) + " levels"));
    }
    mission_sel_locking::levels_in_mission = saved;
}

}  // namespace
