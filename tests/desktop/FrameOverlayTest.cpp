/*
 * Checks where the frame overlay may stand on the canvas and what its lines say. The placement
 * tests lay pictures on a scene, then ask for a spot of a given size and compare it with the room
 * those pictures leave. The last test formats one set of frame times without a world.
 */
#include "app/desktop/FrameOverlay.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/ui/Widgets.h"

namespace desktop {
namespace {

using ::testing::ElementsAre;

class FreeSpotTest : public ::testing::Test {
protected:
    // A shown picture on the canvas; rect from the bottom-left of the reference canvas.
    void add_picture(const engine::ScreenRect& rect, float alpha = 1.0f) {
        engine::SceneObject& picture = scene.create_object("picture");
        // The area is placed by its centre, measured from the canvas centre, so the corner-based
        // rect is converted: {20, 670, 300, 30} has its centre at (170, 685) before half the
        // canvas is taken off.
        picture.add<engine::RectArea>().place(
            {rect.x + rect.width / 2 - engine::reference_width / 2,
             rect.y + rect.height / 2 - engine::reference_height / 2},
            {rect.width, rect.height});
        picture.add<engine::Image>().color = {1, 1, 1, alpha};
    }

    engine::World world;
    engine::Scene& scene = world.create_scene("s");
};

TEST_F(FreeSpotTest, TheOverlayStandsBesideTheWidgetsAlongTheTop) {
    // A health bar at the top left, as the mission's HUD has it.
    add_picture({20, 670, 300, 30});
    const auto spot = free_spot(world, {200, 60});
    ASSERT_TRUE(spot);
    // The overlay's height of 60 plus a margin of 4 below the top edge.
    EXPECT_FLOAT_EQ(spot->y, engine::reference_height - 64);
    // The bar ends at 20 + 300 = 320; the spot must clear it but stay within 10 units.
    EXPECT_GE(spot->x, 320.0f);
    EXPECT_LE(spot->x, 330.0f);
}

TEST_F(FreeSpotTest, BackgroundsAndHiddenPicturesDoNotCount) {
    add_picture({0, 0, engine::reference_width, engine::reference_height});
    add_picture({0, 600, engine::reference_width, 120}, 0.0f);
    const auto spot = free_spot(world, {200, 60});
    ASSERT_TRUE(spot);
    // The left margin: neither picture pushed the overlay aside.
    EXPECT_FLOAT_EQ(spot->x, 4.0f);
}

TEST_F(FreeSpotTest, WithTheTopTakenItGoesToTheFootAndWithBothTakenNowhere) {
    add_picture({0, 640, engine::reference_width, 80});
    const auto foot = free_spot(world, {200, 60});
    ASSERT_TRUE(foot);
    EXPECT_FLOAT_EQ(foot->y, 4.0f);
    // The strip along the top is still there, so now both edges are taken.
    add_picture({0, 0, engine::reference_width, 80});
    EXPECT_FALSE(free_spot(world, {200, 60}));
}

TEST(FrameOverlayLinesTest, SayTheFrameItsPartsAndWhatWasDrawn) {
    // The total is 2.0 + 8.5 + 6.5 = 17.0 ms, and 1000 / 17 rounds to 59 fps.
    EXPECT_THAT(frame_overlay_lines({2.0, 8.5, 6.5, 212, 31400}),
                ElementsAre("frame 17.0 ms  59 fps", "game 2.0 ms", "drawing 8.5 ms",
                            "waiting 6.5 ms", "212 draws  31.4k tris"));
}

}  // namespace
}  // namespace desktop
