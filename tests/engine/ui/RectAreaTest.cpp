/*
 * Checks where rectangles land on the 1280x720 reference canvas, as x, y, width and height with y
 * growing upwards from the bottom left corner. A table covers single rectangles through anchors,
 * pivot, offset and size; the later tests nest rectangles, move and scale the objects holding
 * them, and tap a button. A rectangle is first laid out in the nearest one above it, and
 * transforms then carry it to screen_rect, while layout_rect keeps the place it had before them.
 */
#include "engine/ui/RectArea.h"

#include <gtest/gtest.h>

#include "tests/engine/ui/UiFixture.h"

namespace engine::ui_test {
namespace {

// Compares with a float tolerance, and goes on after a mismatch so that one failure shows all four
// numbers.
void expect_rect(const ScreenRect& actual, const ScreenRect& expected) {
    EXPECT_FLOAT_EQ(actual.x, expected.x);
    EXPECT_FLOAT_EQ(actual.y, expected.y);
    EXPECT_FLOAT_EQ(actual.width, expected.width);
    EXPECT_FLOAT_EQ(actual.height, expected.height);
}

// The size is added to the span between the anchors. The pivot is a fraction both of that span,
// where the offset is added, and of the finished rectangle, so the lower corner is the pivot's
// point less pivot times the final size.
struct Placement {
    const char* name;
    glm::vec2 anchor_min, anchor_max, pivot, offset, size;
    ScreenRect expected;
};

class RectAreaPlacement : public UiFixture, public ::testing::WithParamInterface<Placement> {};

TEST_P(RectAreaPlacement, LandsOnTheReferenceCanvas) {
    const Placement& c = GetParam();
    // Made without a parent, so the anchors are measured against the whole reference canvas.
    auto& area = scene.create_object("widget").add<RectArea>();
    area.anchor_min = c.anchor_min;
    area.anchor_max = c.anchor_max;
    area.pivot = c.pivot;
    area.offset = c.offset;
    area.size = c.size;
    expect_rect(area.screen_rect(), c.expected);
}

// In bottom_bar the width is 1280 - 40 = 1240 and the pivot's x is 640, so the left edge is 640 -
// 620 = 20; the anchors share one height, so 80 is the full height.
INSTANTIATE_TEST_SUITE_P(
    Table, RectAreaPlacement,
    ::testing::Values(
        Placement{"centre_point",
                  {.5f, .5f},
                  {.5f, .5f},
                  {.5f, .5f},
                  {10, 20},
                  {100, 50},
                  {600, 355, 100, 50}},
        Placement{
            "bottom_left_corner", {0, 0}, {0, 0}, {0, 0}, {5, 5}, {200, 100}, {5, 5, 200, 100}},
        Placement{"top_right_corner",
                  {1, 1},
                  {1, 1},
                  {1, 1},
                  {-10, -10},
                  {100, 40},
                  {1170, 670, 100, 40}},
        Placement{"pivot_top_left_on_centre",
                  {.5f, .5f},
                  {.5f, .5f},
                  {0, 1},
                  {0, 0},
                  {100, 100},
                  {640, 260, 100, 100}},
        Placement{"stretched_fill", {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {0, 0}, {0, 0, 1280, 720}},
        Placement{"stretched_with_margins",
                  {0, 0},
                  {1, 1},
                  {.5f, .5f},
                  {0, 0},
                  {-40, -20},
                  {20, 10, 1240, 700}},
        Placement{"bottom_bar", {0, 0}, {1, 0}, {.5f, 0}, {0, 10}, {-40, 80}, {20, 10, 1240, 80}},
        Placement{"right_half", {.5f, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {0, 0}, {640, 0, 640, 720}}),
    [](const auto& entry) { return std::string(entry.param.name); });

class RectAreaNesting : public UiFixture {};

// The frame's left edge is 640 - 200 = 440; the child's anchors begin halfway across its 400
// units, at 640, and span the remaining 200.
TEST_F(RectAreaNesting, ChildIsPlacedInItsParentsRectangle) {
    SceneObject& frame = scene.create_object("frame");
    frame.add<RectArea>().place({0, 0}, {400, 200});
    SceneObject& child = frame.add_child("right_half");
    auto& area = child.add<RectArea>();
    area.anchor_min = {0.5f, 0};
    area.anchor_max = {1, 1};
    area.size = {0, 0};

    expect_rect(frame.get<RectArea>()->screen_rect(), {440, 260, 400, 200});
    expect_rect(area.screen_rect(), {640, 260, 200, 200});
}

TEST_F(RectAreaNesting, ObjectsWithoutARectangleInBetweenAreSkipped) {
    SceneObject& frame = scene.create_object("frame");
    frame.add<RectArea>().place({-340, -160}, {400, 200});
    SceneObject& group = frame.add_child("group");
    auto& corner = group.add_child("corner").add<RectArea>();
    corner.anchor_min = corner.anchor_max = corner.pivot = {1, 1};
    corner.size = {50, 30};

    // The frame is centred on {300, 200}, so its top right corner is {500, 300}; taking off 50x30
    // gives {450, 270}.
    expect_rect(corner.screen_rect(), {450, 270, 50, 30});
}

class RectAreaMotion : public UiFixture {};

TEST_F(RectAreaMotion, ATransformMovesAndScalesWhatItHoldsAboutItsPivot) {
    SceneObject& panel = scene.create_object("panel");
    panel.add<RectArea>().place({0, 0}, {400, 200});
    SceneObject& group = panel.add_child("group");
    auto& button = group.add_child("button").add<RectArea>();
    button.place({100, 50}, {100, 40});
    expect_rect(button.screen_rect(), {690, 390, 100, 40});
    expect_rect(button.layout_rect(), {690, 390, 100, 40});

    // Only x and y count here: the depth of 99 leaves the rectangle as it is.
    panel.transform().set_local_position({-200, 10, 99});
    expect_rect(button.screen_rect(), {490, 400, 100, 40});
    // Half size about the panel's centre: the button comes halfway in towards it.
    panel.transform().set_local_position({0, 0, 0});
    panel.transform().set_local_scale({0.5f, 0.5f, 1});
    // The button's distance from the panel's centre halves from {100, 50} to {50, 25}, which puts
    // its centre at {690, 385} and its corner at {665, 375}.
    expect_rect(button.screen_rect(), {665, 375, 50, 20});
    expect_rect(panel.get<RectArea>()->screen_rect(), {540, 310, 200, 100});
    // An object without a rectangle scales about the rectangle it stands in.
    panel.transform().set_local_scale({1, 1, 1});
    group.transform().set_local_scale({2, 2, 1});
    // The distance from the centre doubles to {200, 100}, so the button is centred on {840, 460}.
    expect_rect(button.screen_rect(), {740, 420, 200, 80});
    expect_rect(button.layout_rect(), {690, 390, 100, 40});
}

TEST_F(RectAreaMotion, TouchesFindAWidgetWhereItIsShown) {
    SceneObject& panel = add_panel(canvas, "panel", {640, 360}, {600, 400});
    add_button(panel, "ok", {640, 360});
    // Moved after the button was placed, so the button goes along and now spans x 240 to 440: a
    // tap at its old centre must miss.
    panel.transform().set_local_position({-300, 0, 0});
    tap_and_run({640, 360});
    EXPECT_EQ(clicks_of("ok"), 0);
    tap_and_run({340, 360});
    EXPECT_EQ(clicks_of("ok"), 1);
}

}  // namespace
}  // namespace engine::ui_test
