/*
 * Builds tiny canvases with ui_kit and checks the text of the problems that layout_problems finds
 * on them. The fixture supplies a world, a 1280 x 720 canvas and a font with simple arithmetic, so
 * each expected result can be worked out by hand. Positions count from the middle of the canvas,
 * which puts its edges at 640 and 360. Most tests change one widget between two checks, so the
 * later result depends on the earlier steps.
 */
#include "tools/LayoutCheck.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/World.h"
#include "engine/ui/RectArea.h"
#include "scenes/common/UiKit.h"

namespace {

// Every letter is as wide as six tenths of the size, and lines stand 1.2 sizes apart.
const engine::FontMeasure even_letters{
    [](std::string_view text, int size) { return static_cast<int>(text.size()) * size * 6 / 10; },
    [](int size) { return size * 12 / 10; }};

class LayoutCheckTest : public testing::Test {
protected:
    std::vector<std::string> problems() {
        return layout_problems(world, {1280, 720}, even_letters);
    }
    // The one problem found, or a note that there was not exactly one.
    std::string only_problem() {
        // Returning text instead of asserting lets a failed comparison print all the problems
        // found.
        const std::vector<std::string> found = problems();
        if (found.size() == 1) return found.front();
        std::string all = std::to_string(found.size()) + " problems:";
        for (const std::string& problem : found) all += "\n" + problem;
        return all;
    }
    engine::Button& button(std::string name, glm::vec2 at, glm::vec2 size = {200, 80}) {
        return ui_kit::button(canvas, std::move(name), "OK", at, size);
    }

    // The order matters: members are initialised from top to bottom, and the scene needs the world
    // as the canvas needs the scene.
    engine::World world;
    engine::Scene& scene = world.create_scene("layout");
    engine::SceneObject& canvas = ui_kit::canvas(scene, "canvas");
};

TEST_F(LayoutCheckTest, FindsPressableWidgetsThatOverlapButNotOnesAPanelCovers) {
    // The first button spans x -100 to 100 and the second 50 to 250, so they share a strip 50
    // wide.
    button("play_button", {0, 0});
    button("back_button", {150, 20});
    EXPECT_EQ(only_problem(), "canvas/play_button \"OK\" overlaps canvas/back_button \"OK\"");
    // With the panel over them, the two buttons no longer count as a pair that can be pressed by
    // mistake.
    engine::SceneObject& prompt = ui_kit::panel(canvas, "prompt");
    ui_kit::button(prompt, "ok_button", "OK", {0, -200}, {200, 80});
    EXPECT_EQ(problems(), std::vector<std::string>());
}

TEST_F(LayoutCheckTest, FindsLabelsThatDoNotFitOrLieOverOneAnother) {
    // Shrinking and breaking into lines are the label's to do; only then is it a problem.
    ui_kit::text(canvas, "fits_smaller", "ABCDEFGHIJKL", {0, 200}, {200, 40}, 28);
    // On one line this is 17 * 28 * 6 / 10 = 285 wide. Broken at the space, each half takes 134
    // and the two lines stand 66 high, within 200 x 80.
    ui_kit::text(canvas, "fits_on_two_lines", "ABCDEFGH ABCDEFGH", {0, 100}, {200, 80}, 28);
    EXPECT_EQ(problems(), std::vector<std::string>());
    // At size 28 the 26 letters need 436. They would fit 200 at size 12, so the expected problem
    // also shows that a label may not shrink that far.
    ui_kit::text(canvas, "title", "ABCDEFGHIJKLMNOPQRSTUVWXYZ", {0, -100}, {200, 40}, 28);
    EXPECT_EQ(only_problem(), "canvas/title \"ABCDEFGHIJKLMNOPQRSTUVWXYZ\" does not fit its box");
    engine::SceneObject& title = *canvas.find_child("title");
    title.get<engine::RectArea>()->size = {800, 40};
    ui_kit::readout(canvas, "count", "4", {0, -100}, {40, 40});
    EXPECT_EQ(only_problem(),
              "canvas/title \"ABCDEFGHIJKLMNOPQRSTUVWXYZ\" is drawn over canvas/count \"4\"");
}

TEST_F(LayoutCheckTest, FindsPressableWidgetsOutsideTheCanvasOrInTheBannersStrip) {
    engine::SceneObject& banner = canvas.add_child("house_banner");
    banner.add<engine::RectArea>().place({0, -335}, {640, 50});
    // The right edge lies at 600 + 100 = 700, beyond 640.
    button("exit_button", {600, 0}, {200, 80});
    EXPECT_EQ(only_problem(), "canvas/exit_button \"OK\" lies outside the canvas");
    // The button now spans y -340 to -260 and the banner -360 to -310. Their x ranges do not meet,
    // so the strip counts across the whole width. At -260 the button's lower edge is -300, clear
    // of it.
    canvas.find_child("exit_button")->get<engine::RectArea>()->offset = {500, -300};
    EXPECT_EQ(only_problem(), "canvas/exit_button \"OK\" lies under the banner's strip");
    canvas.find_child("exit_button")->get<engine::RectArea>()->offset = {500, -260};
    EXPECT_EQ(problems(), std::vector<std::string>());
}

}  // namespace
