/*
 * Tests the slide-in panels, curveMove and CurveMoveNew, through their common base SlideIn. A
 * panel notes its resting place, jumps 200 units aside and returns along a curve as incrementStep
 * goes from 0 to 1, showing the objects in next_obj on the way. Progress follows the clock while
 * it runs and takes fixed steps while it is stopped, so tests that need exact frame counts stop
 * the clock. Two global flags can hold a slide: the gift flag holds curveMove, the house
 * interstitial flag holds both kinds.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "contracts/SlideHolds.h"
#include "engine/core/Reflection.h"
#include "mission/InGameGUI.h"
#include "tests/ui_fx/MotionFixture.h"
#include "ui_fx/CurveMoveNew.h"
#include "ui_fx/curveMove.h"

namespace ui_fx_test {

namespace {

constexpr glm::vec3 resting{100, 50, 0};

class SlideInTest : public MotionFixture {
protected:
    // This flag lives outside the world, so it is cleared on both sides of a test to keep a held
    // slide from leaking into the next one.
    SlideInTest() { slide_holds::house_interstitial_started = false; }
    ~SlideInTest() override { slide_holds::house_interstitial_started = false; }

    // A panel resting at (100, 50) with a straight-line curve and a button to reveal.
    template <class Slide>
    Slide& panel(const std::string& name = "panel") {
        engine::SceneObject& object = scene.create_object(name);
        // Has to come before the component is added, because the slide takes its target from where
        // the object stands at that time, without waiting for a frame.
        object.transform().set_local_position(resting);
        auto& slide = object.add<Slide>();
        slide.curve = engine::AnimationCurve::linear(0, 0, 1, 1);
        // counted() shows the button once while making it, so a count from showings() starts at 1.
        slide.next_obj.push_back(&counted(name + "_button").object());
        return slide;
    }

    static float distance_left(const SlideIn& slide) {
        // Right after the jump this is 200, the distance from x = 100 to x = -100.
        return glm::distance(slide.object().transform().local_position(), resting);
    }
    static bool revealed(const SlideIn& slide) { return slide.next_obj[0]->active_self(); }
    static int showings(const SlideIn& slide) {
        return slide.next_obj[0]->get<ShowCounter>()->shown;
    }
};

TEST_F(SlideInTest, TheSceneStartSlidesItInOnceFromTheOffsetAndHidesWhatItReveals) {
    curveMove& slide = panel<curveMove>();
    EXPECT_EQ(slide.targetToReach, resting);
    world.run_frame();
    // One jump aside (not two, for the activation before the start), and at progress 0 the
    // curve has not moved it yet.
    EXPECT_FLOAT_EQ(slide.object().transform().local_position().x, -100.0f);
    EXPECT_FALSE(slide.first_time);
    EXPECT_FALSE(revealed(slide));
    EXPECT_EQ(slide.thisTransform.get(), &slide.object());
    // Two units of progress a second: half a second.
    EXPECT_NEAR(frames_until([&] { return slide.incrementStep >= 1.0f; }), 29, 1);
    EXPECT_LT(distance_left(slide), 1e-3f);
    EXPECT_TRUE(revealed(slide));
}

TEST_F(SlideInTest, WithTheClockStoppedItArrivesIn40FramesAndRevealsOnce) {
    world.clock().set_time_scale(0.0f);
    curveMove& slide = panel<curveMove>();
    // Forty steps of 0.025, one a frame.
    run_frames(40);
    EXPECT_NEAR(slide.incrementStep, 1.0f, 1e-5);
    EXPECT_LT(distance_left(slide), 1e-4f);
    EXPECT_TRUE(revealed(slide));
    // Further frames after the arrival must not show the button a second time.
    run_frames(60);
    EXPECT_EQ(showings(slide), 2) << "shown in the scene, hidden at the start, revealed once";
}

TEST_F(SlideInTest, WhatItRevealsAppearsOnceProgressPassesTwoFifths) {
    world.clock().set_time_scale(0.0f);
    curveMove& slide = panel<curveMove>();
    // Stays negative if the button never appears, which then fails the first check below.
    float progress_when_revealed = -1;
    for (int frame = 0; frame < 40 && progress_when_revealed < 0; ++frame) {
        // Read before the frame, since the frame itself moves the progress on. Sixteen steps of
        // 0.025 make 0.4, and the small tolerance below covers the rounding of that sum.
        const float before = slide.incrementStep;
        world.run_frame();
        // The button is still visible from its making until the first frame hides it, so it may be
        // looked at only after a frame has run.
        if (revealed(slide)) progress_when_revealed = before;
    }
    EXPECT_GE(progress_when_revealed, 0.4f - 1e-5f);
    EXPECT_LT(progress_when_revealed, 0.4f + SlideIn::paused_step);
}

TEST_F(SlideInTest, ShownAgainAfterItArrivedItJumpsAsideAndSlidesBack) {
    curveMove& slide = panel<curveMove>();
    run_frames(60);
    ASSERT_LT(distance_left(slide), 1e-3f);
    slide.object().set_active(false);
    // The jump, the hiding and the reset of the progress happen inside this call; no frame runs
    // before the checks.
    slide.object().set_active(true);
    EXPECT_NEAR(slide.object().transform().local_position().x, -100.0f, 1e-3);
    EXPECT_FALSE(revealed(slide));
    EXPECT_FLOAT_EQ(slide.incrementStep, 0.0f);
    run_frames(60);
    EXPECT_LT(distance_left(slide), 1e-3f);
    // Shown when it was made, after the first slide and after the second.
    EXPECT_EQ(showings(slide), 3);
}

TEST_F(SlideInTest, TheOffsetFollowsTheObjectsOwnAxes) {
    curveMove& slide = panel<curveMove>();
    // Turned before the first frame, in which the jump is made. The panel's own left then points
    // down, so it lands at y = 50 - 200 = -150 with x unchanged.
    slide.object().transform().set_local_rotation(
        glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 0, 1)));
    world.run_frame();
    const glm::vec3 at = slide.object().transform().local_position();
    EXPECT_NEAR(at.x, 100.0f, 1e-3);
    EXPECT_NEAR(at.y, -150.0f, 1e-3);
}

TEST_F(SlideInTest, WithoutTheQuickSlideAFinishedSlideStaysFinishedWhenShownAgain) {
    curveMove& slide = panel<curveMove>();
    slide.QuickSlideOnEnable = false;
    run_frames(60);
    EXPECT_EQ(slide.object().transform().local_position(), resting);
    slide.object().set_active(false);
    slide.object().set_active(true);
    // Being shown again hides the button even without a new slide. With the progress still at 1,
    // the next frame brings it back and the panel does not move.
    EXPECT_FALSE(revealed(slide));
    world.run_frame();
    EXPECT_EQ(slide.object().transform().local_position(), resting);
    EXPECT_TRUE(revealed(slide)) << "its progress stayed at the end";
}

TEST_F(SlideInTest, AGiftPanelHoldsTheEndPanelsSlideButNotTheOthers) {
    world.clock().set_time_scale(0.0f);
    curveMove& end_panel = panel<curveMove>("end_panel");
    CurveMoveNew& store = panel<CurveMoveNew>("store");
    InGameGUI::IsGiftShown = true;
    run_frames(60);
    // Still the full 200 away: the panel has made its jump, but its progress waits.
    EXPECT_FLOAT_EQ(distance_left(end_panel), 200.0f);
    EXPECT_FALSE(revealed(end_panel));
    EXPECT_LT(distance_left(store), 1e-3f);

    InGameGUI::IsGiftShown = false;
    // Exactly the 40 paused steps of a whole slide, so the held frames counted for nothing and the
    // slide began from 0.
    run_frames(40);
    EXPECT_LT(distance_left(end_panel), 1e-3f);
    EXPECT_TRUE(revealed(end_panel));
}

TEST_F(SlideInTest, AHouseInterstitialHoldsEverySlide) {
    curveMove& end_panel = panel<curveMove>("end_panel");
    CurveMoveNew& store = panel<CurveMoveNew>("store");
    slide_holds::house_interstitial_started = true;
    // Twice the 30 frames that a slide needs with the clock running, so without the hold both
    // panels would have arrived.
    run_frames(60);
    EXPECT_FLOAT_EQ(distance_left(end_panel), 200.0f);
    EXPECT_FLOAT_EQ(distance_left(store), 200.0f);
    slide_holds::house_interstitial_started = false;
    run_frames(60);
    EXPECT_LT(distance_left(end_panel), 1e-3f);
    EXPECT_LT(distance_left(store), 1e-3f);
}

TEST_F(SlideInTest, SetDefinedPosPutsItAtItsRestingPlaceInTheWorld) {
    engine::SceneObject& holder = scene.create_object("holder");
    holder.transform().set_local_position({1000, 0, 0});
    CurveMoveNew& slide = panel<CurveMoveNew>();
    // Under this parent a local position of (100, 50) would be (1100, 50) in the world. The check
    // therefore shows that the resting place is set as a world position.
    slide.object().set_parent(&holder);
    // Stops the slide partway, so the call has to move the panel rather than find it at rest.
    run_frames(3);
    slide.set_defined_pos();
    EXPECT_EQ(slide.object().transform().position(), resting);
}

}  // namespace
}  // namespace ui_fx_test
