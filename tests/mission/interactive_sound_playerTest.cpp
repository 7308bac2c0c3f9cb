/*
 * Checks which voice lines sound, when, and how loud, by reading the list of clips the silent
 * audio output recorded. Queued lines wait in a single slot on the game clock, so tests advance
 * time frame by frame and compare the list before and after. Muting is tested as a condition at
 * the moment a line is asked for. The fixture fills every line set, and tests then empty or
 * inspect the ones they need.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "mission/interactive_sound_player.h"
#include "startup/GameManager1.h"

namespace {

using Player = interactive_sound_player;

// The voice-line player on its own object with an audio source, every line set filled.
class VoiceLines : public ::testing::Test {
protected:
    VoiceLines() {
        // Tests here leave isSoundMute set to true, and a static keeps its value after the fixture
        // is gone.
        engine::reset_run_statics();
        auto& radio = world.create_scene("1").create_object("radio");
        // Added before the player, which picks up the source from its own object.
        radio.add<engine::AudioSource>();
        voice = &radio.add<Player>();
        const auto clip = [](const char* name) { return engine::make_clip(name, 2.0f); };
        // One clip per set leaves nothing to chance, so a test can expect an exact name.
        for (auto Player::*set :
             {&Player::dont_waste_bullet, &Player::golden_bullet, &Player::kill_them_all,
              &Player::mission_accom, &Player::you_are_spotted, &Player::generic_mission_fail,
              &Player::wave_sounds, &Player::enemy_die_sound}) {
            (voice->*set) = {clip("set_line")};
        }
        // The index is the number of men left. The null in the last place is deliberate: it lets a
        // test ask for an entry that exists but has no clip.
        voice->mans_left = {clip("none_left"), clip("one_left"), clip("two_left"), nullptr};
        for (auto Player::*line :
             {&Player::head_shot, &Player::looser, &Player::open_fire,
              &Player::random_military_sound, &Player::request_air_support, &Player::shoot_for_head,
              &Player::try_again, &Player::try_some_time, &Player::under_heavy_fire,
              &Player::you_are_notgood, &Player::you_not_forjob, &Player::spotted_sound,
              &Player::fire_sound, &Player::barrel_blast, &Player::fail_music,
              &Player::success_music, &Player::heli_destroy_sound}) {
            (voice->*line) = clip("single_line");
        }
        // These three replace the clips given by the loop. Distinct names and lengths let the
        // queue tests tell which line played and how long the wait was.
        voice->open_fire = engine::make_clip("open_fire", 3.0f);
        voice->try_again = engine::make_clip("try_again", 1.0f);
        voice->shoot_for_head = engine::make_clip("shoot_for_head", 1.0f);
        world.run_frame();
    }

    std::vector<std::string> played() {
        std::vector<std::string> clips;
        for (const auto& sound : audio().played()) clips.push_back(sound.clip);
        return clips;
    }

    // The cast is not checked at run time and relies on the world having been created with the
    // silent output.
    const engine::SilentAudio& audio() { return static_cast<engine::SilentAudio&>(world.audio()); }

    void run_seconds(float seconds) {
        // Adding 0.5 rounds to the nearest frame; plain truncation could drop one when a product
        // such as 2.9 * 60 lands just below 174.
        for (int i = 0; i < static_cast<int>(seconds * 60.0f + 0.5f); ++i) world.run_frame();
    }

    engine::World world;
    Player* voice = nullptr;
};

TEST_F(VoiceLines, TagsItsObjectAndTakesItsSource) {
    EXPECT_EQ(voice->object().tag(), "interactive_sound");
    EXPECT_EQ(voice->audio_player.get(), voice->object().get<engine::AudioSource>());
}

// open_fire lasts 3 seconds. try_again is asked for at 1 second and takes the only slot; the next
// two find it occupied and play at once over the current line. The wait is the full 3 seconds
// counted from the request, not the 2 that remain, so try_again sounds at about 4 seconds.
TEST_F(VoiceLines, OneSlotQueueWaitsForTheWholeCurrentLineThenLetsOthersThrough) {
    voice->play_open_fire();
    run_seconds(1.0f);
    voice->play_try_again();
    voice->play_shoot_for_head();
    voice->try_some_othertime();
    EXPECT_EQ(played(), (std::vector<std::string>{"open_fire", "shoot_for_head", "single_line"}));
    EXPECT_TRUE(voice->is_queued);
    run_seconds(2.9f);
    EXPECT_EQ(played().size(), 3u) << "the wait is the full length of the line current then";
    run_seconds(0.2f);
    EXPECT_EQ(played().back(), "try_again");
    EXPECT_FALSE(voice->is_queued);
    EXPECT_EQ(voice->current_clip, voice->try_again);
}

TEST_F(VoiceLines, AQueuedLineWaitsThroughAPauseAndPlaysEvenIfSoundWasMutedMeanwhile) {
    voice->play_open_fire();
    voice->play_try_again();
    world.clock().set_time_scale(0.0f);
    // Muted after the line was accepted. The mute flag is tested on request and not again when the
    // wait ends, so the line still plays.
    GameManager1::isSoundMute = true;
    run_seconds(5.0f);
    EXPECT_EQ(played().size(), 1u);
    world.clock().set_time_scale(1.0f);
    run_seconds(3.1f);
    EXPECT_EQ(played().back(), "try_again");
}

TEST_F(VoiceLines, ALineAskedForWhenNothingSoundsPlaysAtOnce) {
    voice->play_try_again();
    // try_again lasts 1 second, so after 1.5 the source is silent and the next line has nothing to
    // wait for.
    run_seconds(1.5f);
    voice->play_shoot_for_head();
    EXPECT_EQ(played(), (std::vector<std::string>{"try_again", "shoot_for_head"}));
    EXPECT_FALSE(voice->is_queued);
}

// A line under test and the call that asks for it; the name becomes part of the test name.
struct LineCase {
    const char* name;
    std::function<void(Player&)> ask;
};

class EveryLine : public VoiceLines, public ::testing::WithParamInterface<LineCase> {};

// Asks twice: first unmuted at volume 0, which must be heard, then muted at full volume, which
// must add nothing. Crossing the two settings shows that the mute flag alone decides.
TEST_P(EveryLine, PlaysUnlessSoundIsMutedWhateverTheVolume) {
    GameManager1::sound_volume = 0.0f;
    GetParam().ask(*voice);
    EXPECT_FALSE(played().empty()) << "the volume setting is not consulted";
    const auto heard = played().size();
    GameManager1::isSoundMute = true;
    GameManager1::sound_volume = 1.0f;
    GetParam().ask(*voice);
    EXPECT_EQ(played().size(), heard);
}

// play_fire_sound is heard one time in three, so it is asked for until it plays.
void fire_until_heard(Player& voice) {
    // At one chance in three, 60 silent tries in a row have a probability of about 3 in 100
    // billion, so the test does not fail by luck.
    for (int i = 0; i < 60; ++i) voice.play_fire_sound();
}

INSTANTIATE_TEST_SUITE_P(
    Lines, EveryLine,
    ::testing::Values(LineCase{"enemy_die", [](Player& p) { p.play_enemy_die_sound(); }},
                      LineCase{"mans_left", [](Player& p) { p.play_mans_left(1); }},
                      LineCase{"mission_accomplished",
                               [](Player& p) { p.play_mission_accomplished(); }},
                      LineCase{"mission_fail", [](Player& p) { p.play_generic_mission_fail(); }},
                      LineCase{"head_shot", [](Player& p) { p.play_head_shot(); }},
                      LineCase{"golden_shot", [](Player& p) { p.play_golden_shot(); }},
                      LineCase{"queued", [](Player& p) { p.play_youare_notgood(); }},
                      LineCase{"under_heavy_fire", [](Player& p) { p.play_under_heavyfire(); }},
                      LineCase{"heli", [](Player& p) { p.heli_destroy_sound_func(); }},
                      LineCase{"fire", fire_until_heard}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(VoiceLines, MenLeftPlaysTheEntryAskedForAndLogsABadOne) {
    voice->play_mans_left(2);
    EXPECT_EQ(played(), std::vector<std::string>{"two_left"});
    // One past the end, the null entry and a negative number: each must log the problem and play
    // nothing.
    for (int bad : {4, 3, -1}) {
        // Cleared each time so that the message from one bad value cannot satisfy the check for
        // the next.
        world.log().clear();
        voice->play_mans_left(bad);
        EXPECT_TRUE(world.log().contains("check mans left array! there is a problem")) << bad;
    }
    EXPECT_EQ(played().size(), 1u);
}

TEST_F(VoiceLines, GoldenShotStaysQuietWhileAnyLineSounds) {
    voice->play_head_shot();
    voice->play_golden_shot();
    EXPECT_EQ(played().size(), 1u);
    // The head shot clip lasts 2 seconds, so it has finished by now.
    run_seconds(2.1f);
    voice->play_golden_shot();
    EXPECT_EQ(played().size(), 2u);
}

TEST_F(VoiceLines, VolumeScalesFollowTheLine) {
    voice->generic_vol = 0.5f;
    voice->play_enemy_die_sound();
    voice->play_mans_left(0);
    voice->heli_destroy_sound_func();
    std::vector<float> volumes;
    for (const auto& sound : audio().played()) volumes.push_back(sound.volume);
    // In the order asked. Only the men-left line comes out at generic_vol; the other two are
    // louder than 1.
    EXPECT_EQ(volumes, (std::vector<float>{5.0f, 0.5f, 3.0f}));
}

// Choosing from an empty set has to be skipped, since there is no valid index to pick.
TEST_F(VoiceLines, AnEmptyLineSetPlaysNothing) {
    voice->mission_accom.clear();
    voice->wave_sounds.clear();
    voice->play_mission_accomplished();
    voice->play_wave_sound();
    EXPECT_TRUE(played().empty());
}

}  // namespace
