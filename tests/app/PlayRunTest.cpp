/*
 * Plays small test scenes unattended and compares the report with the expected lines. The
 * fixture's play builds a session on the test's folder, lets PlayRun drive it and keeps the exit
 * code, so a second play in one test starts from the save the first one left. The Autopilot tests
 * work a level lower: they own a World, advance it themselves and call look, which returns what it
 * has newly noticed. Times are game time, in steps of 1/60 s.
 */
#include "app/PlayRun.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/Autopilot.h"
#include "engine/core/Scene.h"
#include "engine/scenes/BuildList.h"
#include "startup/fake_loading.h"
#include "tests/app/AppTestSupport.h"

namespace app_test {
namespace {

class PlayRunTest : public ::testing::Test {
protected:
    std::vector<std::string> play(const app::SceneFiller& scenes) {
        // The session ends with this call, so the next play opens the folder afresh, as a new
        // start of the game would.
        app::GameSession session({folder_.path(), 1, false, {}, {}, {}}, scenes);
        std::ostringstream out;
        exit_code_ = app::PlayRun(session, out).run();
        return lines_of(out.str());
    }

    TempFolder folder_;
    // -1 is none of the codes expected here, so a test cannot pass on a value that run never set.
    int exit_code_ = -1;
};

TEST_F(PlayRunTest, FirstStartAnswersTheQuestionAndReachesTheMenu) {
    // The tap goes down in frame 1 and up in frame 2; the bar fills from frame 2 to frame 61;
    // the menu replaces the scene at the start of frame 62.
    EXPECT_EQ(play([](engine::BuildList& list) { add_fake_start_scenes(list); }),
              (std::vector<std::string>{
                  "[0.00 s] scene loaded: fake_preloading",
                  "[0.00 s] consent asked",
                  "[0.03 s] consent answered: agree",
                  "[1.02 s] bar full",
                  "[1.03 s] scene loaded: main_menu",
                  "main_menu reached at 1.03 s",
                  "house ads: no ads object",
                  "analytics: 0 events sent, 0 kept in the queue file (no collector), 0 waiting",
              }));
    EXPECT_EQ(exit_code_, 0);
}

TEST_F(PlayRunTest, SecondStartNeverSeesTheQuestion) {
    play([](engine::BuildList& list) { add_fake_start_scenes(list); });
    // With no question to answer, everything comes one frame sooner than on the first start: the
    // bar is full at frame 60 (1.00 s) and the menu loads at frame 61 (61/60 = 1.02 s).
    EXPECT_EQ(play([](engine::BuildList& list) { add_fake_start_scenes(list); }),
              (std::vector<std::string>{
                  "[0.00 s] scene loaded: fake_preloading",
                  "[1.00 s] bar full",
                  "[1.02 s] scene loaded: main_menu",
                  "main_menu reached at 1.02 s",
                  "house ads: no ads object",
                  "analytics: 0 events sent, 0 kept in the queue file (no collector), 0 waiting",
              }));
    EXPECT_EQ(exit_code_, 0);
}

TEST_F(PlayRunTest, TapsAgainWhenTheFirstTapIsSwallowed) {
    const auto lines = play([](engine::BuildList& list) { add_fake_start_scenes(list, true); });
    ASSERT_GE(lines.size(), 3u);
    // The overlay goes at frame 20; the second tap, 30 frames after the first, reaches the
    // button at frame 32.
    EXPECT_EQ(lines[2], "[0.53 s] consent answered: agree");
    // The house ads and analytics lines close the report, so the menu line is third from the end.
    // It comes at frame 92 (92/60 = 1.53 s), 60 frames after the answer, the same gap as on a
    // first start without the overlay.
    EXPECT_EQ(lines[lines.size() - 3], "main_menu reached at 1.53 s");
    EXPECT_EQ(exit_code_, 0);
}

TEST_F(PlayRunTest, GivesUpAfterTwoMinutesOfGameTime) {
    const auto lines = play([](engine::BuildList& list) {
        // The scene offers nothing that leads on to main_menu, so the limit has to end the run,
        // after about 7200 frames.
        list.add("stuck", [](engine::Scene& scene) { scene.create_object("nothing"); });
    });
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "[0.00 s] scene loaded: stuck",
                         "gave up: main_menu not reached after 120.00 s of game time; the active "
                         "scene is stuck",
                     }));
    EXPECT_EQ(exit_code_, 1);
}

TEST_F(PlayRunTest, CannotStartWithoutScenes) {
    EXPECT_EQ(play([](engine::BuildList&) {}),
              std::vector<std::string>{"cannot start the game: the build list has no scenes"});
    EXPECT_EQ(exit_code_, 1);
}

// The loading panel's own flag says the bar is full even where no bar object is found.
TEST(AutopilotTest, ReadsTheLoadingPanelsFlag) {
    engine::World world;
    world.build_list().add("loading", [](engine::Scene& scene) {
        scene.create_object("loading_panel").add<fake_loading>().timeToLoad = 0.1f;
    });
    world.open_scene_now("loading");
    app::Autopilot autopilot(world);
    EXPECT_EQ(autopilot.look(), std::vector<std::string>{"scene loaded: loading"});
    std::vector<std::string> seen;
    // Ten frames go past the expected seventh, so a bar reported twice would show up as a second
    // entry.
    for (int frame = 0; frame < 10; ++frame) {
        world.run_frame();
        for (const std::string& event : autopilot.look()) {
            seen.push_back(std::to_string(world.clock().frame_count()) + " " + event);
        }
    }
    // 0.1 s of 1/60 s steps is passed at the seventh frame.
    EXPECT_EQ(seen, std::vector<std::string>{"7 bar full"});
}

TEST(AutopilotTest, AHiddenBarIsNotFull) {
    engine::World world;
    world.build_list().add("menu", [](engine::Scene& scene) {
        engine::SceneObject& holder = scene.create_object("holder");
        holder.add_child("buttonToLoad").add<engine::Image>().fill_amount = 1.0f;
        holder.set_active(false);
    });
    world.open_scene_now("menu");
    app::Autopilot autopilot(world);
    // The fill is already 1, but the inactive parent hides the bar, so this look reports the scene
    // alone.
    EXPECT_EQ(autopilot.look(), std::vector<std::string>{"scene loaded: menu"});
    // No frame runs between the two looks, so look must read the objects as they stand.
    // find_object has to return the child although its parent is inactive.
    world.find_object("buttonToLoad")->parent()->set_active(true);
    EXPECT_EQ(autopilot.look(), std::vector<std::string>{"bar full"});
}

}  // namespace
}  // namespace app_test
