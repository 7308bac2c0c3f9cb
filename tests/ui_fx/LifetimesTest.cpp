/*
 * Tests two components that decide how long an object stays: infinite_object, which carries its
 * object across scene loads, and on_enable_anim, which hides its object once the clip has played.
 * Both run in the world of MotionFixture, whose frames last a sixtieth of a second and which
 * resets run-wide state around each test.
 */
#include <memory>

#include <gtest/gtest.h>

#include "engine/anim/Animation.h"
#include "engine/scenes/BuildList.h"
#include "tests/ui_fx/MotionFixture.h"
#include "ui_fx/infinite_object.h"
#include "ui_fx/on_enable_anim.h"

namespace ui_fx_test {
namespace {

class LifetimeTest : public MotionFixture {};

TEST_F(LifetimeTest, TheFirstKeeperOfARunOutlivesSceneLoadsAndLaterCopiesAreRemoved) {
    // Both scenes build their own keeper, so each load brings a second one that has to go. The
    // scenery has no such component and shows that the new scene was really built.
    const auto with_keeper = [](engine::Scene& built) {
        built.create_object("keeper").add<infinite_object>();
        built.create_object("scenery");
    };
    world.build_list().add("menu", with_keeper);
    world.build_list().add("mission", with_keeper);
    world.open_scene_now("menu");
    engine::SceneObject* first = world.find_object("keeper");
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(infinite_object::objCreated);

    for (const char* next : {"mission", "menu"}) {
        world.load_scene(next);
        run_frames(2);
        EXPECT_EQ(world.active_scene().name(), next);
        int keepers = 0;
        // Hidden objects are searched too, so a copy that was merely switched off would still be
        // counted.
        world.for_each_object([&](engine::SceneObject& o) { keepers += o.name() == "keeper"; },
                              engine::Search::include_inactive);
        EXPECT_EQ(keepers, 1) << next;
        // Compares addresses: the survivor must be the original object, not a new one of the same
        // name.
        EXPECT_EQ(world.find_object("keeper"), first) << next;
        EXPECT_NE(world.find_object("scenery"), nullptr);
    }
}

class ShellClipOnShowingTest : public MotionFixture {
protected:
    ShellClipOnShowingTest() {
        // Hidden before the components are added, so the first showing is the one a test makes
        // itself.
        shell.set_active(false);
        auto& animation = shell.add<engine::Animation>();
        auto clip = std::make_shared<engine::AnimationClip>("fired_anim_1", 1.2f);
        clip->add_track("", engine::AnimatedProperty::position_y,
                        engine::AnimationCurve::linear(0, 0, 1.2f, 30));
        animation.clips.push_back(clip);
        hider = &shell.add<on_enable_anim>();
    }

    engine::SceneObject& shell = scene.create_object("fired_bullet");
    on_enable_anim* hider = nullptr;
};

TEST_F(ShellClipOnShowingTest, EachShowingPlaysTheClipAndHidesTheObjectWhenItIsOver) {
    for (int showing = 0; showing < 2; ++showing) {
        shell.set_active(true);
        EXPECT_EQ(hider->anim->playing_clip(), "fired_anim_1");
        // From the clip's beginning every time: a tenth of a second in, a twelfth of the way.
        run_frames(6);
        EXPECT_NEAR(shell.transform().local_position().y, 2.5f, 1e-3) << showing;
        // That makes 71 frames, or 1.183 s, just short of the clip's 1.2 s. Two more pass its end
        // at frame 72.
        run_frames(65);
        EXPECT_TRUE(shell.active_self()) << showing;
        run_frames(2);
        EXPECT_FALSE(shell.active_self()) << showing;
        EXPECT_NEAR(shell.transform().local_position().y, 30.0f, 1e-3);
    }
}

TEST_F(ShellClipOnShowingTest, WithTheClockStoppedTheObjectStays) {
    world.clock().set_time_scale(0.0f);
    shell.set_active(true);
    // Five seconds' worth of frames, over four times the clip's length, so hiding must follow the
    // game clock and not a count of frames.
    run_frames(300);
    EXPECT_TRUE(shell.active_self());
}

}  // namespace
}  // namespace ui_fx_test
