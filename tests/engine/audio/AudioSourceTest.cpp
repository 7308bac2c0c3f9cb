/*
 * Checks what an audio source tells its backend and when it counts as playing. The sources play
 * into a silent backend that records each request with its clip, volume and time, so no sound
 * device is needed. Playback ends by counting frames, which lets the tests run the world forward
 * and ask is_playing. The last test drives the backend alone, to check how its bounded record
 * interacts with reading.
 */
#include "engine/audio/AudioSource.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioOutput.h"
#include "engine/core/World.h"

namespace engine {
namespace {

class AudioSourceTest : public ::testing::Test {
protected:
    AudioSourceTest() {
        // The world takes ownership of the backend, so the plain pointer is fetched before the
        // move and is good only while the world keeps that backend.
        auto silent = std::make_unique<SilentAudio>();
        audio = silent.get();
        world.set_audio(std::move(silent));
    }

    void run_frames(int count) {
        for (int i = 0; i < count; ++i) world.run_frame();
    }

    World world;
    SilentAudio* audio = nullptr;
    Scene& scene = world.create_scene("audio");
    SceneObject& speaker = scene.create_object("speaker");
    AudioSource& source = speaker.add<AudioSource>();
};

TEST_F(AudioSourceTest, PlayAndOneShotAreRecordedWithTheirVolume) {
    source.clip = make_clip("music", 10);
    source.volume = 0.8f;
    run_frames(3);
    source.play();
    source.play_one_shot(make_clip("click", 0.1f), 0.5f);
    // Set after two sounds were requested: their records keep the state at the time of the call,
    // and only the third is muted.
    source.mute = true;
    source.play_one_shot(make_clip("buy", 0.1f));

    const auto& played = audio->played();
    ASSERT_EQ(played.size(), 3u);
    EXPECT_EQ(played[0].source, "speaker");
    EXPECT_EQ(played[0].clip, "music");
    EXPECT_FLOAT_EQ(played[0].volume, 0.8f);
    EXPECT_FALSE(played[0].one_shot);
    // Three frames at 60 a second put the request at 0.05 s.
    EXPECT_NEAR(played[0].time, 3.0 / 60.0, 1e-6);
    EXPECT_TRUE(played[0].audible());

    EXPECT_EQ(played[1].clip, "click");
    // A one-shot's own volume is multiplied by the source's: 0.8 × 0.5 = 0.4.
    EXPECT_FLOAT_EQ(played[1].volume, 0.4f);
    EXPECT_TRUE(played[1].one_shot);

    EXPECT_TRUE(played[2].muted);
    EXPECT_FALSE(played[2].audible());
    // A one-shot does not make the source's own clip play.
    EXPECT_TRUE(source.is_playing());
}

TEST_F(AudioSourceTest, SilentAtVolumeZeroEvenUnmuted) {
    source.clip = make_clip("music", 1);
    source.volume = 0;
    source.play();
    // An inaudible sound is still recorded, so a test can tell silence from a play that never
    // happened.
    ASSERT_EQ(audio->played().size(), 1u);
    EXPECT_FALSE(audio->played()[0].audible());
}

TEST_F(AudioSourceTest, PlaysForTheClipsLengthInFrames) {
    source.clip = make_clip("voice", 0.5f);
    source.play();
    // Half a second is 30 frames at 60 a second: still playing after 29, ended after the next.
    run_frames(29);
    EXPECT_TRUE(source.is_playing());
    run_frames(1);
    EXPECT_FALSE(source.is_playing());
}

TEST_F(AudioSourceTest, PlayingOnAPausedGameStillEnds) {
    // Stops game time, so the clip's end must be counted in time that the scale does not touch.
    world.clock().set_time_scale(0);
    source.clip = make_clip("voice", 0.5f);
    source.play();
    run_frames(30);
    EXPECT_FALSE(source.is_playing());
}

TEST_F(AudioSourceTest, LoopPlaysUntilStopped) {
    source.clip = make_clip("music", 0.5f);
    source.loop = true;
    source.play();
    // Five seconds, ten times the clip's length.
    run_frames(300);
    EXPECT_TRUE(source.is_playing());
    source.stop();
    EXPECT_FALSE(source.is_playing());
    EXPECT_EQ(audio->stopped(), (std::vector<std::string>{"speaker"}));
}

TEST_F(AudioSourceTest, WithoutAClipNothingPlays) {
    source.play();
    source.play_one_shot(nullptr);
    EXPECT_TRUE(audio->played().empty());
    EXPECT_FALSE(source.is_playing());
}

TEST_F(AudioSourceTest, PlaysWhenTheSceneStartsIfAsked) {
    SceneObject& jukebox = scene.create_object("jukebox");
    auto& music = jukebox.add<AudioSource>();
    music.clip = make_clip("menu_music", 30);
    music.play_when_started = true;
    // Asking for it does nothing by itself; the sound begins in the first frame, when the object
    // starts.
    EXPECT_TRUE(audio->played().empty());
    world.run_frame();
    ASSERT_EQ(audio->played().size(), 1u);
    EXPECT_EQ(audio->played()[0].clip, "menu_music");
}

TEST_F(AudioSourceTest, SwitchingTheObjectOffStopsItsSound) {
    source.clip = make_clip("music", 30);
    source.loop = true;
    source.play();
    speaker.set_active(false);
    // Switching off counts as a stop for the looping clip too, and the backend is told once.
    EXPECT_FALSE(source.is_playing());
    EXPECT_EQ(audio->stopped(), (std::vector<std::string>{"speaker"}));

    // A silent source switched off tells the backend nothing.
    speaker.set_active(true);
    speaker.set_active(false);
    EXPECT_EQ(audio->stopped().size(), 1u);
}

// A long run keeps only the latest sounds; what the console has not read yet is what is kept of
// them, in order.
TEST(SilentAudio, KeepsTheLatestSoundsAndReadsOnlyThoseStillKept) {
    SilentAudio audio;
    // Plays a run of sounds numbered upwards from the given one, so a clip's name tells its place
    // in the order.
    const auto play = [&audio](std::size_t count, std::size_t from) {
        for (std::size_t i = from; i < from + count; ++i) {
            audio.play({0, "speaker", "shot_" + std::to_string(i)});
        }
    };
    play(3, 0);
    ASSERT_EQ(audio.take_unread().size(), 3u);
    // With shots 0 to 2 already read, this brings the total to kept_sounds + 5, so the oldest five
    // are dropped. Two of those, shots 3 and 4, were never read, and reading resumes at shot_5.
    play(SilentAudio::kept_sounds + 2, 3);
    ASSERT_EQ(audio.played().size(), SilentAudio::kept_sounds);
    EXPECT_EQ(audio.played().front().clip, "shot_5");
    const auto unread = audio.take_unread();
    ASSERT_EQ(unread.size(), SilentAudio::kept_sounds);
    EXPECT_EQ(unread.front().clip, "shot_5");
    EXPECT_EQ(unread.back().clip, "shot_" + std::to_string(SilentAudio::kept_sounds + 4));
    play(2, 0);
    // The record was full, so two old sounds made way for these. The reading position has to move
    // back with the drop, or the new ones would be missed.
    EXPECT_EQ(audio.take_unread().size(), 2u);
    EXPECT_TRUE(audio.take_unread().empty());
}

}  // namespace
}  // namespace engine
