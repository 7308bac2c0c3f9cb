/*
 * Checks a component that copies a stored volume to the audio sources on its own object once per
 * frame. The fixture builds a private world with two sources and one follower, kept inactive until
 * a test has stored its volumes and calls wake(). After that a test changes the preferences and
 * runs another frame, or calls the volume buttons and reads the preferences back.
 */
#include "menus/music_sound_on_off.h"

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/prefs/PreferenceStore.h"

namespace {

struct Follower {
    explicit Follower(bool music) {
        auto& player = world.create_scene("main_menu").create_object("player");
        // The object sleeps while it is assembled, so isMusic and both sources are in place before
        // the follower first runs.
        player.set_active(false);
        first = &player.add<engine::AudioSource>();
        second = &player.add<engine::AudioSource>();
        follower = &player.add<music_sound_on_off>();
        follower->isMusic = music;
    }
    void wake() {
        follower->object().set_active(true);
        world.run_frame();
    }

    // The world owns the scene; the three pointers below only refer into it and are valid as long
    // as it lives.
    engine::World world;
    engine::AudioSource* first = nullptr;
    engine::AudioSource* second = nullptr;
    music_sound_on_off* follower = nullptr;
};

TEST(VolumeFollower, EveryFrameItsSourcesTakeTheStoredVolume) {
    Follower effects(false);
    effects.world.prefs().set_float("sound_value", 0.7f);
    effects.world.prefs().set_float("music_value", 0.2f);
    effects.wake();
    EXPECT_FLOAT_EQ(effects.first->volume, 0.7f);
    EXPECT_FLOAT_EQ(effects.second->volume, 0.7f);

    effects.world.prefs().set_float("sound_value", 0.4f);
    effects.world.run_frame();
    EXPECT_FLOAT_EQ(effects.second->volume, 0.4f);
}

TEST(VolumeFollower, EffectsAtVolumeZeroAreMutedUntilTheVolumeRises) {
    Follower effects(false);
    effects.world.prefs().set_float("sound_value", 0.0f);
    effects.wake();
    EXPECT_TRUE(effects.first->mute);
    EXPECT_TRUE(effects.second->mute);

    effects.world.prefs().set_float("sound_value", 0.1f);
    effects.world.run_frame();
    EXPECT_FALSE(effects.first->mute);
    EXPECT_FALSE(effects.second->mute);
}

TEST(VolumeFollower, MusicAtVolumeZeroKeepsItsOwnMute) {
    Follower music(true);
    music.world.prefs().set_float("music_value", 0.0f);
    music.wake();
    // Unlike effects, music at zero is silenced by its volume alone and the mute flag stays as it
    // was.
    EXPECT_FALSE(music.first->mute);
    EXPECT_FLOAT_EQ(music.first->volume, 0.0f);
}

TEST(VolumeFollower, ItsOwnButtonsStepTheStoredVolumeWithoutClamping) {
    Follower music(true);
    music.world.prefs().set_float("music_value", 0.95f);
    music.world.prefs().set_float("sound_value", 0.0f);
    music.wake();
    // A step is 0.1 and the limit is tested before it, not after: 0.95 is below 1, so it goes to
    // 1.05, and from there a further step is refused.
    music.follower->music_volume_up();
    EXPECT_FLOAT_EQ(music.world.prefs().get_float("music_value"), 1.05f);
    music.follower->music_volume_up();
    EXPECT_FLOAT_EQ(music.world.prefs().get_float("music_value"), 1.05f);
    // The sound buttons work on sound_value even though this follower plays music. At 0 the step
    // down is refused; one up and one down then return to 0 within float rounding, hence the
    // tolerance.
    music.follower->sound_volume_down();
    EXPECT_FLOAT_EQ(music.world.prefs().get_float("sound_value"), 0.0f);
    music.follower->sound_volume_up();
    music.follower->sound_volume_down();
    EXPECT_NEAR(music.world.prefs().get_float("sound_value"), 0.0f, 1e-6f);
}

}  // namespace
