/*
 * Checks when interface sounds are heard and when speakers are muted, by running a World and
 * reading what its silent audio output recorded. UiSounds puts play_fx beside an AudioSource on
 * main_camera and triggers it, mainly with messages. ControlledSource pairs a speaker with
 * AudioPause and watches its mute flag. GameManager1's volumes and mute flags are statics shared
 * between tests, so both fixtures reset the run's statics before a test sets its own.
 */
#include <gtest/gtest.h>

#include <deque>
#include <set>
#include <string>

#include "audio/AudioPause.h"
#include "audio/ingame_music.h"
#include "audio/play_fx.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/prefs/PreferenceStore.h"
#include "startup/GameManager1.h"

namespace {

class UiSounds : public ::testing::Test {
protected:
    UiSounds() {
        // The reset comes first, as a later one could undo the volume set below.
        engine::reset_run_statics();
        GameManager1::sound_volume = 0.5f;
        engine::SceneObject& camera = world.create_scene("s").create_object("main_camera");
        source = &camera.add<engine::AudioSource>();
        source->volume = 0.5f;
        player = &camera.add<play_fx>();
        player->click = engine::make_clip("click", 0.1f);
        player->back_btn = engine::make_clip("back", 0.1f);
        player->buy_btn = engine::make_clip("buy", 0.1f);
        player->medic_sound = engine::make_clip("medic", 0.1f);
        player->player_killed = {engine::make_clip("killed_a", 1),
                                 engine::make_clip("killed_b", 1)};
    }

    const std::deque<engine::PlayedSound>& played() {
        // The cast is not checked at run time, so the World must be using SilentAudio. The list
        // keeps sounds across frames, which is why the tests compare sizes or look at the last
        // entry.
        return static_cast<engine::SilentAudio&>(world.audio()).played();
    }

    engine::World world;
    engine::AudioSource* source = nullptr;
    play_fx* player = nullptr;
};

// A muted player hears nothing whatever the volume; an unmuted one hears nothing at volume 0.
TEST_F(UiSounds, PlaysOnlyWhenNotMutedAndTheVolumeIsAboveZero) {
    struct Case {
        bool mute;
        float volume;
        bool plays;
    };
    for (Case c : {Case{false, 0.0f, false}, Case{false, 0.5f, true}, Case{true, 0.5f, false},
                   Case{true, 1.0f, false}, Case{true, 0.0f, false}, Case{false, -1.0f, false}}) {
        GameManager1::isSoundMute = c.mute;
        GameManager1::sound_volume = c.volume;
        const auto before = played().size();
        world.find_object("main_camera")->send_message("Click");
        // Without a new frame, a later click could stay silent as a repeat of the one that played,
        // and the mute and volume rule would go untested.
        world.run_frame();
        EXPECT_EQ(played().size() - before, c.plays ? 1u : 0u) << c.mute << " " << c.volume;
    }
}

TEST_F(UiSounds, AClipAskedForAgainInTheSameFrameIsHeardOnce) {
    engine::SceneObject& camera = *world.find_object("main_camera");
    for (int i = 0; i < 4; ++i) camera.send_message("Click");
    // Repeats are dropped per clip: the four clicks count once, and the back sound, a different
    // clip, still plays, which makes two.
    camera.send_message("play_back_sound");
    EXPECT_EQ(played().size(), 2u);
    world.run_frame();
    camera.send_message("Click");
    EXPECT_EQ(played().size(), 3u);
}

TEST_F(UiSounds, MessagesPlayTheirClipAtTheirVolumeScale) {
    struct Case {
        const char* message;
        const char* clip;
        float scale;
    };
    for (Case c : {Case{"Click", "click", 1.0f}, Case{"play_back_sound", "back", 0.8f},
                   Case{"play_buy_sound", "buy", 0.8f}, Case{"play_medic_sound", "medic", 0.3f},
                   Case{"play_click_sound", "click", 1.0f}}) {
        world.find_object("main_camera")
            ->send_message(c.message, {}, engine::Delivery::receiver_required);
        // Click and play_click_sound share a clip, so without a new frame the last case would be
        // dropped as a repeat.
        world.run_frame();
        ASSERT_FALSE(played().empty());
        EXPECT_EQ(played().back().clip, c.clip);
        // The source's volume and sound_volume are both 0.5, yet 0.5 counts once: the back sound
        // is expected at 0.5 * 0.8 = 0.4, where both would give 0.2.
        EXPECT_FLOAT_EQ(played().back().volume, 0.5f * c.scale) << c.message;
        EXPECT_TRUE(played().back().one_shot);
    }
    EXPECT_TRUE(world.log().lines().empty());
}

TEST_F(UiSounds, PlayerKilledPicksEveryClipOverManyDraws) {
    std::set<std::string> heard;
    // If both clips are equally likely, 50 draws miss one of them about once in 2 to the power 49
    // runs. The frame in each round lets the same clip be heard again.
    for (int i = 0; i < 50; ++i) {
        player->play_player_killed_sound();
        world.run_frame();
        heard.insert(played().back().clip);
    }
    EXPECT_EQ(heard, (std::set<std::string>{"killed_a", "killed_b"}));
}

class ControlledSource : public ::testing::Test {
protected:
    ControlledSource() { engine::reset_run_statics(); }

    // Each call makes a new speaker, so a case in a loop does not inherit the mute flag of the one
    // before.
    engine::AudioSource& add_source(bool music) {
        engine::SceneObject& object = world.create_scene("s").create_object("speaker");
        auto& speaker = object.add<engine::AudioSource>();
        object.add<AudioPause>().isMusic = music;
        return speaker;
    }

    engine::World world;
};

TEST_F(ControlledSource, StartsMutedWhenSoundIsSavedAsMuted) {
    world.prefs().set_string("Sound", "yes");
    engine::AudioSource& speaker = add_source(false);
    EXPECT_TRUE(GameManager1::isSoundMute);
    // No frame has run yet: the saved value must already be in effect when add_source returns.
    EXPECT_TRUE(speaker.mute);
}

TEST_F(ControlledSource, FollowsTheSoundRuleEveryFrame) {
    struct Case {
        bool music;
        bool mute;
        float volume;
        bool muted;
    };
    for (Case c : {Case{false, true, 0.5f, true}, Case{false, true, 0.0f, true},
                   Case{false, false, 0.0f, true}, Case{false, false, 0.5f, false},
                   Case{true, true, 0.0f, true}, Case{true, true, 0.3f, true},
                   Case{true, false, 0.3f, false}}) {
        // The sound flag is read back from the save when the scene starts.
        if (!c.music) world.prefs().set_string("Sound", c.mute ? "yes" : "no");
        // The sound cases come first and leave the sound saved as on with volume 0.5, so a muted
        // speaker in the music cases can only be due to the music settings. The conditional below
        // picks one of the two volumes and assigns to it.
        GameManager1::isMusicMute = c.music && c.mute;
        (c.music ? GameManager1::music_volume : GameManager1::sound_volume) = c.volume;
        engine::AudioSource& speaker = add_source(c.music);
        world.run_frame();
        EXPECT_EQ(speaker.mute, c.muted) << c.music << c.mute << c.volume;
    }
}

TEST(InGameMusic, StartsQuietAndSwitchesTracks) {
    engine::World world;
    engine::SceneObject& object = world.create_scene("s").create_object("music");
    auto& speaker = object.add<engine::AudioSource>();
    speaker.clip = engine::make_clip("theme", 30);
    auto& music = object.add<ingame_music>();
    music.clip1 = engine::make_clip("calm", 30);
    music.clip2 = engine::make_clip("battle", 30);
    world.run_frame();
    EXPECT_TRUE(speaker.is_playing());
    EXPECT_FLOAT_EQ(speaker.volume, 0.3f);
    for (auto [choice, clip] :
         {std::pair{1, "calm"}, {0, "battle"}, {2, "battle"}, {-7, "battle"}}) {
        // 1 picks clip1, while 0, 2 and -7 pick clip2, also when it is already the current clip.
        // The clips last 30 s, so the speaker cannot have stopped just because one ran out.
        music.change_music(choice);
        EXPECT_EQ(speaker.clip->name(), clip) << choice;
        EXPECT_TRUE(speaker.is_playing());
    }
}

}  // namespace
