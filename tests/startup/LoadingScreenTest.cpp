/*
 * Plays the loading panel frame by frame in a small world and checks what it shows: percent text,
 * bar, dots and hidden objects. The fixture registers two scenes made by one builder, opens the
 * first and keeps raw pointers into its panel. A test then asks for the other scene by message and
 * steps frames until the text or the active scene changes. Those pointers belong to the scene open
 * at the time, so a test that goes past a switch must look the panel up again.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/scenes/BuildList.h"
#include "engine/ui/Widgets.h"
#include "startup/loading_text.h"

namespace {

// Two scenes that each carry a loading panel, as the menu and the mission do.
void build_scene_with_panel(engine::Scene& scene) {
    engine::SceneObject& panel = scene.create_object("loading_panel");
    auto& loader = panel.add<loading_text>();
    loader.loading_string = &panel.add_child("loading_string").add<engine::Text>();
    loader.percentage_loaded = &panel.add_child("percentage_loaded").add<engine::Text>();
    loader.loading_bar = &panel.add_child("loading_bar").add<engine::Image>();
    // The null entry sits between two real ones, so a loader that stopped at it would leave "hud"
    // showing and fail the first test.
    loader.objs = {&scene.create_object("menu"), nullptr, &scene.create_object("hud")};
    panel.set_active(false);
}

class LoadingScreen : public ::testing::Test {
protected:
    explicit LoadingScreen(int preparation_frames = 30) {
        world.build_list().add("main_menu", build_scene_with_panel, preparation_frames);
        world.build_list().add("1", build_scene_with_panel, preparation_frames);
        world.open_scene_now("main_menu");
        panel = world.find_object("loading_panel");
        loader = panel->get<loading_text>();
    }

    std::string percentage() const { return loader->percentage_loaded->text; }

    // Opens the panel and asks for a scene the way every button does.
    void ask_for(const std::string& scene) {
        panel->set_active(true);
        panel->send_message("start_loading", scene, engine::Delivery::receiver_required);
    }

    engine::World world;
    engine::SceneObject* panel = nullptr;
    loading_text* loader = nullptr;
};

TEST_F(LoadingScreen, HidesTheListedObjectsAndSkipsEmptyEntries) {
    ask_for("1");
    EXPECT_FALSE(world.find_object("menu")->active_self());
    EXPECT_FALSE(world.find_object("hud")->active_self());
    EXPECT_FALSE(loader->loaded);
}

TEST_F(LoadingScreen, ShowsPercentThenHoldsAt99ForFifteenFramesThenSwitches) {
    ask_for("1");
    // One entry per frame that ended in the old scene. With 50 entries, "Done" is at 49, the
    // fifteen "99%" at 34 to 48, and 33 must hold something lower; hence the minimum of 17.
    std::vector<std::string> shown;
    while (world.active_scene().name() == "main_menu" && shown.size() < 200) {
        world.run_frame();
        // The switch can happen inside run_frame, and the old loader goes with its scene, so the
        // text is read only after checking the scene again.
        if (world.active_scene().name() == "main_menu") shown.push_back(percentage());
    }
    ASSERT_EQ(world.active_scene().name(), "1");
    ASSERT_GE(shown.size(), 17u);
    EXPECT_EQ(shown.back(), "Done");
    for (std::size_t i = shown.size() - 16; i < shown.size() - 1; ++i) EXPECT_EQ(shown[i], "99%");
    EXPECT_NE(shown[shown.size() - 17], "99%");
    for (const std::string& text : shown) EXPECT_NE(text, "100%");
}

class InstantLoad : public LoadingScreen {
protected:
    InstantLoad() : LoadingScreen(0) {}
};

// With no preparation frames the load itself takes up no time, so the fifteen frames counted here
// must come from the loader's own hold.
TEST_F(InstantLoad, StillHoldsAt99ForFifteenFrames) {
    ask_for("1");
    int held = 0;
    while (world.active_scene().name() == "main_menu" && held < 100) {
        world.run_frame();
        if (world.active_scene().name() == "main_menu" && percentage() == "99%") ++held;
    }
    EXPECT_EQ(held, 15);
    EXPECT_EQ(world.active_scene().name(), "1");
}

TEST_F(LoadingScreen, BarShowsProgressThenPointNineEightThenFull) {
    ask_for("1");
    world.run_frame();
    world.run_frame();
    const float early = loader->loading_bar->fill_amount;
    EXPECT_GT(early, 0.0f);
    EXPECT_LT(early, 0.9f);
    while (percentage() != "99%") world.run_frame();
    EXPECT_FLOAT_EQ(loader->loading_bar->fill_amount, 0.98f);
    while (percentage() != "Done") world.run_frame();
    EXPECT_FLOAT_EQ(loader->loading_bar->fill_amount, 1.0f);
}

TEST_F(LoadingScreen, ReloadsTheActiveScene) {
    world.load_scene("1");
    world.run_frame();
    panel = world.find_object("loading_panel");
    panel->set_active(true);
    panel->send_message("start_loading_loaded", {}, engine::Delivery::receiver_required);
    // The scene is called "1" before and after, so its name cannot show a reload. The reference
    // turning empty does, because the old panel is destroyed with the old scene.
    engine::Ref<engine::SceneObject> old_panel = panel;
    for (int i = 0; i < 200 && old_panel; ++i) world.run_frame();
    EXPECT_FALSE(old_panel);
    EXPECT_EQ(world.active_scene().name(), "1");
}

TEST_F(LoadingScreen, DotsCycleEveryEightFramesAndStopOnceLoaded) {
    panel->set_active(true);
    std::vector<std::string> dots;
    for (int i = 0; i < 24; ++i) {
        world.run_frame();
        // Samples after frames 8, 16 and 24, once per step of the cycle.
        if ((i + 1) % 8 == 0) dots.push_back(loader->loading_string->text);
    }
    EXPECT_EQ(dots, (std::vector<std::string>{" .", " ..", " ..."}));
    loader->loaded = true;
    const std::string frozen = loader->loading_string->text;
    // Sixteen frames are two steps, enough for dots that were still running to show a different
    // text.
    for (int i = 0; i < 16; ++i) world.run_frame();
    EXPECT_EQ(loader->loading_string->text, frozen);
}

// Progress is divided by 0.9 and cut down, not rounded: 0.405 gives 45, and 0.899 gives 99.9,
// shown as 99. Negative progress shows 0.
TEST(LoadingPercent, IsTheWholePercentOfTheWayToPointNine) {
    const std::pair<float, int> cases[] = {{0.0f, 0},   {0.405f, 45}, {0.09f, 10},
                                           {0.63f, 70}, {0.899f, 99}, {-0.1f, 0}};
    for (auto [progress, percent] : cases) {
        EXPECT_EQ(loading_text::percent_shown(progress), percent) << progress;
    }
}

}  // namespace
