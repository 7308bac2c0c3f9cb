/*
 * Plays clips on an object in a running world and checks the pose, the events and the log after a
 * counted number of frames. The fixture's object carries the animation under test and a probe that
 * records the events delivered to it. Clips are put in the animation's list first and then started
 * by name. The slide clip moves one unit per frame, so x can be read as the number of frames
 * played.
 */
#include "engine/anim/Animation.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/ui/Widgets.h"

namespace engine {
namespace {

constexpr float frame_seconds = 1.0f / 60.0f;

// Notes the animation events that reach its object.
class EventProbe : public Component {
public:
    ENGINE_DESCRIBED(EventProbe)

    std::vector<std::string> heard;
    void creak() { heard.push_back("creak"); }
    void land() { heard.push_back("land"); }
};

ENGINE_DESCRIBE(EventProbe) {
    // A clip event carries only a name, and registering the methods as operations is what lets
    // that name reach them.
    t.operation(ENGINE_NAMED(creak)).operation(ENGINE_NAMED(land));
}

// Answers the event "hand_over" by playing the clip "slide" instead.
class HandOver : public Component {
public:
    ENGINE_DESCRIBED(HandOver)
    void hand_over() { sibling<Animation>()->play("slide"); }
};

ENGINE_DESCRIBE(HandOver) {
    t.operation(ENGINE_NAMED(hand_over));
}

// Slides x from 0 to 60 in one second.
AnimationClipRef slide(std::string name = "slide", bool loop = false) {
    auto clip = std::make_shared<AnimationClip>(std::move(name), 1.0f, loop);
    clip->add_track("", AnimatedProperty::position_x, AnimationCurve::linear(0, 0, 1, 60));
    return clip;
}

struct AnimationFixture : ::testing::Test {
    AnimationFixture() {
        // One frame passes before a test starts a clip, so the frame counts below begin at play.
        animation.clips = {slide(), slide("loop", true)};
        world.run_frame();
    }

    float x() const { return object.transform().local_position().x; }
    void run_frames(int count) {
        for (int i = 0; i < count; ++i) world.run_frame();
    }

    World world;
    SceneObject& object = world.create_scene("s").create_object("crate");
    Animation& animation = object.add<Animation>();
    EventProbe& probe = object.add<EventProbe>();
};

TEST_F(AnimationFixture, APlayedClipPosesItsObjectFrameByFrameAndHoldsItsLastPose) {
    animation.play("slide");
    EXPECT_EQ(animation.playing_clip(), "slide");
    // The first frame after play already moves the clip on, so 30 frames give exactly half a
    // second and x = 30.
    run_frames(30);
    EXPECT_NEAR(x(), 30.0f, 1e-3);
    // That makes 70 frames for a clip of 60: it stops at its end value and does not run past it.
    run_frames(40);
    EXPECT_FLOAT_EQ(x(), 60.0f);
    EXPECT_FALSE(animation.is_playing());
    EXPECT_EQ(animation.playing_clip(), "");
    // Once it is over the clip lets go of the object.
    object.transform().set_local_position({5, 0, 0});
    world.run_frame();
    EXPECT_FLOAT_EQ(x(), 5.0f);
}

TEST_F(AnimationFixture, ALoopingClipStartsOverAndPlaysUntilStopped) {
    animation.play("loop");
    // 75 frames are 1.25 seconds. The clip wraps after one second and stands at 0.25, where x is
    // 60 * 0.25 = 15.
    run_frames(75);
    EXPECT_NEAR(x(), 15.0f, 1e-2);
    EXPECT_TRUE(animation.is_playing());
    // Stopping leaves the object in the pose it had reached and does not send it back to the
    // start.
    animation.stop();
    run_frames(10);
    EXPECT_NEAR(x(), 15.0f, 1e-2);
}

TEST_F(AnimationFixture, ACrossFadeBlendsFromThePoseThePlayingClipReached) {
    auto back = std::make_shared<AnimationClip>("back", 1.0f);
    // A constant 120 gives the fade a known starting pose, however many frames the clip has run.
    back->add_track("", AnimatedProperty::position_x, AnimationCurve::linear(0, 120, 1, 120));
    animation.clips.push_back(back);
    animation.play("back");
    run_frames(10);
    animation.cross_fade_over("slide", 0.5f);
    // 15 frames are half of the 0.5 second fade. The slide runs from its own start meanwhile and
    // stands at 15, so x is (120 + 15) / 2 = 67.5.
    run_frames(15);
    // Halfway through the fade: halfway between where it stood and the clip's 15.
    EXPECT_NEAR(x(), 67.5f, 0.1f);
    // By now the slide has played its full 60 frames and the fade has long ended, so nothing of
    // the 120 may remain.
    run_frames(45);
    EXPECT_NEAR(x(), 60.0f, 1e-3);
}

TEST_F(AnimationFixture, WithNothingPlayingACrossFadeStartsTheClipAtOnce) {
    // With no clip to fade from, this position must not be blended in: x has to match a plain play
    // of the slide.
    object.transform().set_local_position({120, 0, 0});
    animation.cross_fade("slide");
    run_frames(30);
    EXPECT_NEAR(x(), 30.0f, 1e-3);
    // Over and faded to again, it plays from its beginning.
    run_frames(40);
    animation.cross_fade("slide");
    run_frames(15);
    EXPECT_NEAR(x(), 15.0f, 1e-3);
    // Switched off mid-way, it has nothing left to blend from when shown again.
    object.set_active(false);
    object.set_active(true);
    EXPECT_FALSE(animation.is_playing());
    animation.cross_fade("slide");
    run_frames(15);
    EXPECT_NEAR(x(), 15.0f, 1e-3);
}

TEST_F(AnimationFixture, EventsReachTheObjectOnceEachTimePlaybackPassesThem) {
    auto clip = std::make_shared<AnimationClip>("events", 0.5f, true);
    // One event sits at the very start and one at the very end, the two places where a loop could
    // skip an event or send it twice.
    clip->add_event(0.0f, "creak").add_event(0.5f, "land");
    animation.clips.push_back(clip);
    animation.play("events");
    world.run_frame();
    EXPECT_EQ(probe.heard, (std::vector<std::string>{"creak"}));
    // Frame 30 reaches 0.5 seconds and wraps. The end event comes first, then the start event of
    // the next round, both within that frame.
    run_frames(29);
    EXPECT_EQ(probe.heard, (std::vector<std::string>{"creak", "land", "creak"}));
}

TEST_F(AnimationFixture, AnEventThatStartsAnotherClipEndsTheOldClipsEvents) {
    auto clip = std::make_shared<AnimationClip>("first", 1.0f);
    // Both events fall due in the same frame. The first one starts another clip, so the second,
    // which belongs to the old clip, must be dropped.
    clip->add_event(0.5f, "hand_over").add_event(0.5f, "creak");
    animation.clips.push_back(clip);
    object.add<HandOver>();
    animation.play("first");
    // One frame beyond the 30 that reach 0.5 seconds, so rounding in the summed frame times cannot
    // leave the events just ahead.
    run_frames(31);
    EXPECT_TRUE(probe.heard.empty());
    EXPECT_EQ(animation.playing_clip(), "slide");
    run_frames(60);
    EXPECT_FLOAT_EQ(x(), 60.0f);
}

TEST_F(AnimationFixture, ItRunsOnTheGameClockUnlessToldToRunOnRealTime) {
    world.clock().set_time_scale(0.0f);
    animation.play("slide");
    run_frames(30);
    EXPECT_FLOAT_EQ(x(), 0.0f);
    // Changed while the clip is playing. The 30 frames spent at time scale 0 are not made up for,
    // so x becomes 30 and not 60.
    animation.unscaled_time = true;
    run_frames(30);
    EXPECT_NEAR(x(), 30.0f, 1e-3);
}

TEST_F(AnimationFixture, ReportsItsClipsLengthsAndLogsAnUnknownName) {
    EXPECT_FLOAT_EQ(animation.clip_length("slide"), 1.0f);
    EXPECT_FLOAT_EQ(animation.clip_length("fired_anim_1"), 0.0f);
    animation.play("slide");
    // A fade to an unknown name is logged and otherwise ignored, so the slide goes on. Asking for
    // the length of an unknown clip gives 0.
    animation.cross_fade("fired_anim_1");
    EXPECT_TRUE(world.log().contains("no animation clip \"fired_anim_1\" on crate"));
    EXPECT_EQ(animation.playing_clip(), "slide");
}

TEST_F(AnimationFixture, TracksDriveDescendantsRotationsScalesAndOpacity) {
    SceneObject& lid = object.add_child("lid");
    SceneObject& glow = lid.add_child("glow");
    glow.add<Image>().color.a = 0.0f;
    auto clip = std::make_shared<AnimationClip>("open", 1.0f);
    // A track's path names children step by step from the animated object, separated by slashes,
    // and an empty path is the object itself. The track for "missing" finds no object and must not
    // keep the others from working.
    clip->add_track("lid", AnimatedProperty::rotation_x, AnimationCurve::linear(0, 0, 1, -90))
        .add_track("lid", AnimatedProperty::rotation_z, AnimationCurve::linear(0, 0, 1, 30))
        .add_track("lid/glow", AnimatedProperty::alpha, AnimationCurve::linear(0, 0, 1, 1))
        .add_track("", AnimatedProperty::scale, AnimationCurve::linear(0, 1, 1, 2))
        .add_track("missing", AnimatedProperty::position_y, AnimationCurve::linear(0, 0, 1, 9));
    animation.clips.push_back(clip);
    animation.play("open");
    run_frames(60);
    // Two tracks drive the same rotation, one axis each. Reading both angles back shows that
    // neither wiped out the other.
    const glm::vec3 angles = glm::degrees(glm::eulerAngles(lid.transform().local_rotation()));
    EXPECT_NEAR(angles.x, -90.0f, 0.05f);
    EXPECT_NEAR(angles.z, 30.0f, 0.05f);
    EXPECT_NEAR(glow.get<Image>()->color.a, 1.0f, 1e-5);
    EXPECT_NEAR(object.transform().local_scale().y, 2.0f, 1e-5);
    // The single scale curve sets the axes alike.
    EXPECT_EQ(object.transform().local_scale().x, object.transform().local_scale().z);
}

}  // namespace
}  // namespace engine
