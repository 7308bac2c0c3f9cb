/*
 * Grows a reward pop-up frame by frame in a test world and checks its scale, the button it
 * reveals, its sound and the dust it leaves. The tests build one with popup(), or with stamp()
 * when a sound times the landing, then advance frames and read the state through small helpers.
 * Frame counts rest on sixty frames to the second. Hiding and showing the object again stands for
 * a second showing.
 */
#include "ui_fx/popup_scaling.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/AudioSource.h"
#include "startup/GameManager1.h"
#include "tests/ui_fx/MotionFixture.h"

namespace ui_fx_test {
namespace {

class PopupTest : public MotionFixture {
protected:
    // A reward pop-up growing from half size to full size along a straight line.
    popup_scaling& popup() {
        engine::SceneObject& object = scene.create_object("reward_panel");
        object.transform().set_position({30, 40, 0});
        object.add<engine::AudioSource>();
        auto& pop = object.add<popup_scaling>();
        pop.curve = engine::AnimationCurve::linear(0, 0, 1, 1);
        pop.initial_scale_factor = 0.5f;
        pop.final_scale_factor = 1.0f;
        pop.next_obj.push_back(&counted("ok_button").object());
        return pop;
    }

    // A pop-up timed to a two-second stamp, leaving a dust cloud where it lands.
    popup_scaling& stamp() {
        popup_scaling& pop = popup();
        pop.is_sound_depended = true;
        pop.hit_sound = engine::make_clip("stamp", 2.0f);
        // The template builds nothing: its name alone lets dust_clouds() and find_object()
        // recognise the effect.
        pop.sound_end_effect = std::make_shared<engine::Template>(
            engine::Template{"dust", [](engine::SceneObject&) {}});
        return pop;
    }

    static float scale_of(const popup_scaling& pop) {
        return pop.object().transform().local_scale().x;
    }
    // Full progress alone is not the end, because the button may come a frame later. It reads the
    // first entry of next_obj, which popup() fills.
    static bool done(const popup_scaling& pop) {
        return pop.incrementStep >= 1.0f && pop.next_obj[0]->active_self();
    }
    // take_unread() drains the record, so a call answers just what was played since the call
    // before. The cast holds only while the fixture's world runs on SilentAudio.
    std::vector<std::string> sounds() {
        std::vector<std::string> played;
        for (const auto& sound : static_cast<engine::SilentAudio&>(world.audio()).take_unread()) {
            played.push_back(sound.clip);
        }
        return played;
    }
    int dust_clouds() const {
        int clouds = 0;
        world.for_each_object(
            [&](engine::SceneObject& object) { clouds += object.name() == "dust" ? 1 : 0; },
            engine::Search::include_inactive);
        return clouds;
    }
};

TEST_F(PopupTest, ItGrowsFromItsStartScaleToItsEndScaleAndThenRevealsItsButtons) {
    popup_scaling& pop = popup();
    world.run_frame();
    EXPECT_FLOAT_EQ(scale_of(pop), 0.5f);
    EXPECT_FALSE(pop.next_obj[0]->active_self());
    const int frames = frames_until([&] { return done(pop); });
    // One unit of progress a second, and a frame to notice it is over.
    EXPECT_NEAR(frames, 60, 2);
    EXPECT_NEAR(scale_of(pop), 1.0f, 1e-4);
    // The count of 2 is one showing before the pop-up hid the button and one at the reveal, so the
    // button did not flicker on the way.
    EXPECT_EQ(pop.next_obj[0]->get<ShowCounter>()->shown, 2);
}

// A time scale of zero must not freeze the pop-up: its progress still moves by a step that needs
// no running game time.
TEST_F(PopupTest, WithTheClockStoppedItIsDoneInAbout34Frames) {
    world.clock().set_time_scale(0.0f);
    popup_scaling& pop = popup();
    const int frames = frames_until([&] { return pop.incrementStep >= 1.0f; });
    EXPECT_EQ(frames, 34);
    EXPECT_FLOAT_EQ(scale_of(pop), 1.0f);
    // The scale is already final here, and the reveal is given one more frame.
    world.run_frame();
    EXPECT_TRUE(done(pop));
}

TEST_F(PopupTest, ShownAgainItStartsOverFromItsStartScale) {
    popup_scaling& pop = popup();
    run_frames(70);
    pop.object().set_active(false);
    pop.object().set_active(true);
    // No frame has run since the object was switched on, so the start scale and the hidden button
    // must be set by the switching itself.
    EXPECT_FLOAT_EQ(scale_of(pop), 0.5f);
    EXPECT_FALSE(pop.next_obj[0]->active_self());
    EXPECT_NEAR(frames_until([&] { return done(pop); }), 60, 2);
}

TEST_F(PopupTest, ASoundTimedPopUpLandsWithItsSoundAndEffectThenActsAsAnOrdinaryOne) {
    popup_scaling& pop = stamp();
    world.run_frame();
    EXPECT_FLOAT_EQ(pop.sound_time, 2.0f);
    EXPECT_TRUE(sounds().empty()) << "the first showing starts silently";
    // A tenth of the two-second sound: 12 frames.
    const int frames = frames_until([&] { return !pop.is_sound_depended; });
    // One of the twelve frames was already spent above, which leaves 11.
    EXPECT_NEAR(frames, 11, 1);
    EXPECT_EQ(sounds(), (std::vector<std::string>{"stamp"}));
    ASSERT_EQ(dust_clouds(), 1);
    const glm::vec3 dust = world.find_object("dust")->transform().position();
    EXPECT_EQ(dust, glm::vec3(30, 40, -22));
    // From the landing on it goes at `speed`: the other nine tenths take 0.9 s.
    EXPECT_NEAR(frames_until([&] { return done(pop); }), 55, 2);

    // The landing cleared is_sound_depended, so this showing plays nothing, and the count of 1 is
    // the cloud from the first.
    pop.object().set_active(false);
    pop.object().set_active(true);
    run_frames(70);
    EXPECT_TRUE(sounds().empty());
    EXPECT_EQ(dust_clouds(), 1);
}

TEST_F(PopupTest, ShownAgainBeforeItLandedItPlaysItsSoundAsItAppearsAndAgainAsItLands) {
    popup_scaling& pop = stamp();
    // Three frames stop well short of the landing at about twelve, so is_sound_depended is still
    // set when the object is hidden.
    run_frames(3);
    pop.object().set_active(false);
    pop.object().set_active(true);
    EXPECT_EQ(sounds(), (std::vector<std::string>{"stamp"}));
    // Fifteen frames pass the landing. The sound from the reappearance was drained above, so the
    // one found next belongs to the landing.
    run_frames(15);
    EXPECT_EQ(sounds(), (std::vector<std::string>{"stamp"}));
    EXPECT_EQ(dust_clouds(), 1);
}

TEST_F(PopupTest, WithSoundEffectsMutedASoundTimedPopUpScalesAtItsSpeed) {
    // The flag is static and outlives the pop-up, so it has to be set before the first frame,
    // where sound_time is settled.
    GameManager1::isSoundMute = true;
    popup_scaling& pop = stamp();
    world.run_frame();
    EXPECT_FLOAT_EQ(pop.sound_time, 0.0f);
    EXPECT_NEAR(frames_until([&] { return done(pop); }), 60, 2);
    EXPECT_TRUE(sounds().empty());
    EXPECT_EQ(dust_clouds(), 0);
    EXPECT_TRUE(pop.is_sound_depended) << "kept for a showing with sound";

    GameManager1::isSoundMute = false;
    pop.object().set_active(false);
    pop.object().set_active(true);
    run_frames(15);
    // Nothing drained the record in between: the first entry is from the reappearance, the second
    // from the landing.
    EXPECT_EQ(sounds(), (std::vector<std::string>{"stamp", "stamp"}));
    EXPECT_EQ(dust_clouds(), 1);
}

}  // namespace
}  // namespace ui_fx_test
