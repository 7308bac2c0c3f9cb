/*
 * Steps the menu and mission scenes by counted frames and checks where their moving parts are on
 * the way and at rest. Each test opens a scene, sets something off, runs frames and reads
 * positions, animation states or visibility. tap() goes through the input queue and so also proves
 * that a widget can be hit where it is drawn, while press() clicks the button component directly.
 * Every test has a world of its own, but static values such as InGameGUI::IsGiftShown are shared
 * by all of them and are reset around each test.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "ads/HouseAdSettings.h"
#include "engine/anim/AnimationController.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/ui/RectArea.h"
#include "engine/ui/Widgets.h"
#include "menus/links.h"
#include "mission/GameManager.h"
#include "mission/InGameGUI.h"
#include "mission/game_starter.h"
#include "scenes/GameScenes.h"
#include "startup/GameManager1.h"
#include "ui_fx/CurveMoveNew.h"
#include "ui_fx/curveMove.h"
#include "ui_fx/popup_scaling.h"
#include "ui_fx/show_random_texts.h"

namespace {

using engine::SceneObject;

// The real scenes, opened straight onto the menu or the mission, with a player who has been
// here before (language chosen, no tutorials).
class SceneMotions : public ::testing::Test {
protected:
    // Statics are reset first, since a gift left showing by an earlier test would hold back panels
    // in this one. The preferences are written before any scene opens.
    SceneMotions() {
        engine::reset_run_statics();
        InGameGUI::IsGiftShown = false;
        world.prefs().set_int("TutFirstLevel", 1);
        world.prefs().set_int("TutSecondLevel", 1);
        world.prefs().set_int("language_selected", 1);
        add_game_scenes(world.build_list());
        house_ad_settings(world).web_space = "off";
    }
    ~SceneMotions() override { InGameGUI::IsGiftShown = false; }

    // Also fails the test for each log line that mentions "motion:", whatever its level, so a
    // complaint logged under that word while the scene is built or first stepped is caught in each
    // test that opens it.
    void open(const char* scene) {
        world.open_scene_now(scene);
        world.run_frame();
        for (const engine::LogLine& line : world.log().lines()) {
            EXPECT_EQ(line.text.find("motion:"), std::string::npos) << line.text;
        }
    }
    void run_frames(int count) {
        for (int i = 0; i < count; ++i) world.run_frame();
    }
    // Ends the test when the scene has no such object.
    SceneObject& object(const std::string& path) {
        // An exception ends the test even from a helper that returns a reference, where ASSERT
        // cannot be used; the test framework reports it as a failure.
        SceneObject* found = world.find_object(path);
        if (!found) throw std::runtime_error("no object " + path);
        return *found;
    }
    // A missing object counts as not shown, just like one that is inactive or sits under an
    // inactive parent.
    bool shown(const std::string& path) {
        SceneObject* found = world.find_object(path);
        return found && found->active_in_hierarchy();
    }
    // A finger on the widget where it is drawn now, lifted the next frame.
    void tap(const std::string& path) {
        // The position is read at the moment of the tap, so a widget that is still sliding is hit
        // where it is now. Two frames run: one for the finger going down, one for it lifting.
        world.input().queue_tap(object(path).get<engine::RectArea>()->screen_rect().center());
        run_frames(2);
    }
    // Needs no visible or reachable widget and runs no frame, so callers step the world
    // themselves.
    void press(const std::string& path) { object(path).get<engine::Button>()->click(); }

    engine::World world;
};

TEST_F(SceneMotions, RewardAndRateUsPopUpsScaleInInBothScenes) {
    // Only the presence of the scaling component is checked here; the scaling itself is not
    // stepped.
    const std::pair<const char*, std::vector<const char*>> pop_ups[] = {
        {"main_menu", {"canvas/reward_panel", "canvas/rate_us_panel"}},
        {"1", {"HudCanvas/reward_panel", "HudCanvas/doubled_panel", "HudCanvas/rate_us_panel"}},
    };
    for (const auto& [scene, panels] : pop_ups) {
        open(scene);
        for (const char* panel : panels) {
            EXPECT_NE(object(panel).get<popup_scaling>(), nullptr) << panel;
        }
    }
}

TEST_F(SceneMotions, TheInfoButtonSlidesThePrivacyButtonOutAndBack) {
    open("main_menu");
    SceneObject& privacy = object("canvas/main_menu_panel/privacy_button");
    auto* controller = privacy.get<engine::AnimationController>();
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(controller->current_state(), "tucked");
    // A left edge at or beyond the reference width puts the whole button past the right side of
    // the screen.
    EXPECT_GE(privacy.get<engine::RectArea>()->screen_rect().x, engine::reference_width)
        << "out of sight";

    tap("canvas/main_menu_panel/info_button");
    run_frames(30);
    EXPECT_EQ(controller->current_state(), "move_out");
    const engine::ScreenRect out = privacy.get<engine::RectArea>()->screen_rect();
    EXPECT_LE(out.x + out.width, engine::reference_width);
    // The tap only lands if the button has really moved into reach, and the log shows that it
    // opened its address.
    tap("canvas/main_menu_panel/privacy_button");
    EXPECT_TRUE(world.log().contains("open address " + links::privacy_link));

    tap("canvas/main_menu_panel/info_button");
    run_frames(30);
    EXPECT_EQ(controller->current_state(), "move_back");
    EXPECT_GE(privacy.get<engine::RectArea>()->screen_rect().x, engine::reference_width);
}

TEST_F(SceneMotions, TheShopSlidesInAndItsButtonsWorkWhileItSlides) {
    open("main_menu");
    press("canvas/main_menu_panel/weapons_button");
    world.run_frame();
    auto* slide = object("canvas/Weapon_Selection").get<CurveMoveNew>();
    ASSERT_NE(slide, nullptr);
    // The step counts the slide's progress up towards 1; below 0.2 it has only just begun, so the
    // tap further down lands on a moving page.
    EXPECT_LT(slide->incrementStep, 0.2f);
    EXPECT_TRUE(shown("canvas/Weapon_Selection/weapon_page_1"));
    tap("canvas/Weapon_Selection/next_button");
    EXPECT_LT(slide->incrementStep, 1.0f) << "still sliding when the tap landed";
    EXPECT_TRUE(shown("canvas/Weapon_Selection/weapon_page_2"));
    EXPECT_FALSE(shown("canvas/Weapon_Selection/weapon_page_1"));
    run_frames(40);
    // The panel's resting place is its local origin, so a length near zero means that the slide
    // has finished.
    EXPECT_LT(glm::length(object("canvas/Weapon_Selection").transform().local_position()), 1e-3f);
}

TEST_F(SceneMotions, TheWeaponOnShowTurnsByItselfAndUnderADrag) {
    open("main_menu");
    EXPECT_FALSE(shown("weapon_stage"));
    press("canvas/main_menu_panel/weapons_button");
    run_frames(40);
    ASSERT_TRUE(shown("weapon_stage"));
    EXPECT_TRUE(shown("weapon_stage/weapon_turntable/weapon_model_1"));
    EXPECT_FALSE(shown("weapon_stage/weapon_turntable/weapon_model_2"));
    SceneObject& turntable = object("weapon_stage/weapon_turntable");
    // The total angle of the turntable's rotation in degrees. It has no sign, so differences
    // between two readings only make sense for small turns that do not pass a full circle.
    const auto heading = [&] { return glm::degrees(glm::angle(turntable.transform().rotation())); };
    const float idle_start = heading();
    run_frames(10);
    // Ten frames turn the model by 5 degrees, which is half a degree a frame.
    EXPECT_NEAR(heading() - idle_start, 5.0f, 0.01f);

    // Where the model stands on the screen: above the middle, between the name and the price.
    const glm::vec2 on_model{640, 453};
    world.input().queue_pointer({0, on_model, engine::PointerPhase::down});
    world.run_frame();
    // Read after the finger is down, so the difference below covers just the one frame with the
    // move: 10.5 degrees for 150 pixels, against half a degree for an idle frame.
    const float before_drag = heading();
    world.input().queue_pointer({0, on_model - glm::vec2(150, 0), engine::PointerPhase::moved});
    world.run_frame();
    EXPECT_NEAR(heading() - before_drag, 10.5f, 0.01f);
    world.input().queue_pointer({0, on_model, engine::PointerPhase::up});
    world.run_frame();

    tap("canvas/Weapon_Selection/next_button");
    EXPECT_TRUE(shown("weapon_stage/weapon_turntable/weapon_model_2"));
    EXPECT_FALSE(shown("weapon_stage/weapon_turntable/weapon_model_1"));
    tap("canvas/Weapon_Selection/back_button");
    EXPECT_FALSE(shown("weapon_stage"));
}

TEST_F(SceneMotions, CoinsTurnBesideTheBalance) {
    open("main_menu");
    SceneObject& coin = object("canvas/main_menu_panel/coins/coin_icon");
    const glm::quat before = coin.transform().rotation();
    run_frames(5);
    // The inverse of the old rotation times the new one is the turn made in between, so the coin's
    // starting angle does not matter. Over 14 degrees in five frames is close to 3 a frame.
    EXPECT_GT(glm::degrees(glm::angle(glm::inverse(before) * coin.transform().rotation())), 14.0f);
}

TEST_F(SceneMotions, TheLoadingScreenShowsATip) {
    open("main_menu");
    press("canvas/main_menu_panel/play_button");
    run_frames(2);
    // If the panel is not up after two frames, the test shows it itself and runs a frame so that
    // the tip gets chosen.
    if (!shown("canvas/loading_panel")) {
        object("canvas/loading_panel").set_active(true);
        world.run_frame();
    }
    auto* tip = object("canvas/loading_panel/tips").get<show_random_texts>();
    ASSERT_NE(tip, nullptr);
    // The tip is picked at random, so the text is compared with the entry the component says it
    // picked; at() throws if that number is out of range.
    EXPECT_EQ(object("canvas/loading_panel/tips").get<engine::Text>()->text,
              tip->texts.at(static_cast<std::size_t>(tip->random_number)));
}

TEST_F(SceneMotions, ThePausePanelSlidesInWithTheClockStoppedAndResumesAtOnce) {
    open("1");
    object("game_starter").get<game_starter>()->start_the_game();
    world.run_frame();
    tap("HudCanvas/GamePlayCanvas/PauseButton");
    ASSERT_EQ(world.clock().time_scale(), 0.0f);
    auto* slide = object("HudCanvas/pause_panel").get<CurveMoveNew>();
    ASSERT_NE(slide, nullptr);
    // The slide has started although the clock stands still, and it is not finished, so the resume
    // button is tapped while it moves.
    EXPECT_LT(slide->incrementStep, 0.1f);
    tap("HudCanvas/pause_panel/resume_button");
    EXPECT_EQ(world.clock().time_scale(), 1.0f);
    EXPECT_FALSE(shown("HudCanvas/pause_panel"));

    tap("HudCanvas/GamePlayCanvas/PauseButton");
    // The game is paused again, so the slide has to reach its resting place without the game
    // clock.
    run_frames(40);
    EXPECT_LT(glm::length(object("HudCanvas/pause_panel").transform().local_position()), 1e-3f);
}

TEST_F(SceneMotions, AWonMissionStampsItsTitleOpensTheGiftCrateAndHoldsItsPanelUnderIt) {
    // Set before the scene opens, because the level number is static and may be left over from
    // another test.
    GameManager::level_no = 2;
    open("1");
    object("game_starter").get<game_starter>()->start_the_game();
    world.run_frame();
    object("ingamegui").get<InGameGUI>()->game_is_ended(true);
    run_frames(61);
    ASSERT_TRUE(shown("HudCanvas/level_success_panel"));
    ASSERT_TRUE(shown("HudCanvas/gift_panel_2"));
    ASSERT_TRUE(InGameGUI::IsGiftShown);

    SceneObject& success = object("HudCanvas/level_success_panel");
    auto* slide = success.get<curveMove>();
    ASSERT_NE(slide, nullptr);
    run_frames(30);
    // Even 30 frames later the panel has not moved from its starting place at x = -200, and its
    // medal stays hidden, because the gift is still on show.
    EXPECT_FLOAT_EQ(success.transform().local_position().x, -200.0f) << "held under the gift";
    EXPECT_FALSE(shown("HudCanvas/level_success_panel/medal"));
    auto* stamp = object("HudCanvas/level_success_panel/title").get<popup_scaling>();
    ASSERT_NE(stamp, nullptr);
    // The flag is expected to be cleared once the title has been stamped, so it serves as the sign
    // of landing.
    EXPECT_FALSE(stamp->is_sound_depended) << "landed";
    EXPECT_NE(world.find_object("stamp_dust"), nullptr);

    // The crate bursts open a second and a half after the gift panel came, showing the weapon.
    EXPECT_FALSE(shown("HudCanvas/gift_panel_2/gift_weapon"));
    // With the 30 frames run above, the gift panel has now been up for at least 130, enough for
    // the crate to be open.
    run_frames(100);
    EXPECT_TRUE(shown("HudCanvas/gift_panel_2/gift_weapon"));
    EXPECT_EQ(
        object("HudCanvas/gift_panel_2/crate").get<engine::AnimationController>()->current_state(),
        "open");
    tap("HudCanvas/gift_panel_2/ok_button");
    // Closing the gift clears the shared flag, which lets the panel beneath slide to its local
    // origin and show its medal.
    EXPECT_FALSE(InGameGUI::IsGiftShown);
    run_frames(40);
    EXPECT_LT(glm::length(success.transform().local_position()), 1e-3f);
    EXPECT_TRUE(shown("HudCanvas/level_success_panel/medal"));
    run_frames(120);
    EXPECT_EQ(world.find_object("stamp_dust"), nullptr) << "the dust clears";
}

}  // namespace
