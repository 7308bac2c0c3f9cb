/*
 * Plays the game from preloading to the main menu, picks a language and checks the labels that
 * follow. Each test keeps its save file in a randomly named temporary folder, so a second
 * start_game() reopens what the first run stored. The other helpers use the world that
 * start_game() makes, so it comes first in each test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <random>

#include "ads/HouseAdSettings.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/ui/Widgets.h"
#include "language/ArabicShaping.h"
#include "language/LanguageBG.h"
#include "language/Language_Changer_Manager.h"
#include "mission/GameManager.h"
#include "scenes/GameScenes.h"
#include "startup/GameManager1.h"

namespace {

namespace fs = std::filesystem;

// The real game on a save file of its own, so that a second run is a restart of the first.
class LanguageChoice : public ::testing::Test {
protected:
    LanguageChoice()
        : save_folder(fs::temp_directory_path() /
                      ("tamberlo-language-" + std::to_string(std::random_device{}()))) {}
    // The world goes before the folder, since it was handed the store opened on save.db inside it.
    ~LanguageChoice() override {
        world.reset();
        fs::remove_all(save_folder);
    }

    // Starts the game afresh and plays it to the main menu, agreeing to the consent question
    // when it is asked.
    void start_game() {
        // The old world must be gone before the statics are reset and save.db is opened again, or
        // the second run would not begin as a restart does.
        world.reset();
        engine::reset_run_statics();
        world = std::make_unique<engine::World>(
            engine::PreferenceStore::open_file(save_folder / "save.db", save_log));
        add_game_scenes(world->build_list());
        house_ad_settings(*world).web_space = "off";
        world->open_scene_now("preloading");
        world->run_frame();
        if (active("dialog")) press("agree_button");
        // The frame limit turns a preload that never finishes into a failed assertion instead of
        // an endless loop.
        for (int i = 0; i < 1000 && world->active_scene().name() != "main_menu"; ++i) {
            world->run_frame();
        }
        ASSERT_EQ(world->active_scene().name(), "main_menu");
        world->run_frame();
    }

    // A missing object counts as inactive, so a false answer does not prove that the object
    // exists.
    bool active(const std::string& name) const {
        engine::SceneObject* object = world->find_object(name);
        return object && object->active_in_hierarchy();
    }
    void press(const std::string& name) {
        engine::SceneObject* object = world->find_object(name);
        ASSERT_NE(object, nullptr) << name;
        object->get<engine::Button>()->click();
    }
    // A missing path comes back as visible text, so the failed comparison names the label that was
    // not found.
    std::string label(const std::string& path) const {
        engine::SceneObject* object = world->find_object(path);
        return object ? object->get<engine::Text>()->text : "(no " + path + ")";
    }
    float flag_alpha(const std::string& flag) const {
        return world->find_object(flag)->get<engine::Image>()->color.a;
    }

    fs::path save_folder;
    // Declared before world and so destroyed after it; the store given to the world was opened
    // with this log.
    engine::Log save_log;
    std::unique_ptr<engine::World> world;
};

TEST_F(LanguageChoice, AFreshInstallPicksALanguageThatTheMainPanelAndTheNextRunSpeak) {
    start_game();
    ASSERT_TRUE(active("languages_panel"));
    EXPECT_EQ(label("canvas/languages_panel/language_2/label"), "ESPAÑOL");
    EXPECT_EQ(flag_alpha("language_1"), LanguageBG::current_alpha);
    EXPECT_EQ(flag_alpha("language_2"), LanguageBG::other_alpha);

    press("language_2");
    EXPECT_TRUE(active("main_menu_panel"));
    EXPECT_FALSE(active("languages_panel"));
    EXPECT_EQ(label("canvas/main_menu_panel/play_button/label"), "JUGAR");
    EXPECT_EQ(label("canvas/main_menu_panel/settings_button/label"), "AJUSTES");

    // The second start finds the choice in the save file, so the main panel shows at once and the
    // languages panel stays hidden.
    start_game();
    EXPECT_TRUE(active("main_menu_panel"));
    EXPECT_FALSE(active("languages_panel"));
    EXPECT_EQ(label("canvas/main_menu_panel/play_button/label"), "JUGAR");
    EXPECT_EQ(world->find_components<Language_Changer_Manager>().size(), 1u);
    press("language_button");
    EXPECT_EQ(flag_alpha("language_2"), LanguageBG::current_alpha);
    EXPECT_EQ(flag_alpha("language_1"), LanguageBG::other_alpha);
}

TEST_F(LanguageChoice, ArabicLabelsAreShapedAndTheMissionSpeaksTheChoiceToo) {
    start_game();
    press("language_5");
    // The expected text goes through the same shaping function, so this checks that the label is
    // shaped, not how the shaping works.
    EXPECT_EQ(label("canvas/main_menu_panel/play_button/label"),
              language::shape_right_to_left("\u0627\u0644\u0639\u0628"));
    press("play_button");
    press("level_1");
    for (int i = 0; i < 1000 && world->active_scene().name() != "1"; ++i) world->run_frame();
    ASSERT_EQ(world->active_scene().name(), "1");
    EXPECT_EQ(label("HudCanvas/start_panel/start_button/label"),
              language::shape_right_to_left("\u0627\u0628\u062F\u0623"));
}

}  // namespace
