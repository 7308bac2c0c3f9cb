#pragma once

#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipRef.h"
#include "engine/core/Reflection.h"

// The radio lines the outcome controller asks the voice-line player for.
namespace radio {
inline constexpr engine::Message<> play_mission_accomplished{"play_mission_accomplished"};
inline constexpr engine::Message<> play_generic_mission_fail{"play_generic_mission_fail"};
inline constexpr engine::Message<> play_head_shot{"play_head_shot"};
}  // namespace radio

// The mission's radio: short voice lines and effects on one audio source. Most lines play at
// once over whatever is sounding; the spoken lines of the queue wait, one at a time, for the
// line before them to finish. Every line is silent while sound effects are muted.
class interactive_sound_player : public engine::Component {
public:
    ENGINE_DESCRIBED(interactive_sound_player)

    using Clips = std::vector<engine::ClipRef>;

    engine::Ref<engine::AudioSource> audio_player;
    Clips mans_left;
    Clips dont_waste_bullet;
    Clips golden_bullet;
    Clips kill_them_all;
    Clips mission_accom;
    Clips you_are_spotted;
    Clips generic_mission_fail;
    Clips wave_sounds;
    Clips enemy_die_sound;
    engine::ClipRef head_shot;
    engine::ClipRef looser;
    engine::ClipRef open_fire;
    engine::ClipRef random_military_sound;
    engine::ClipRef request_air_support;
    engine::ClipRef shoot_for_head;
    engine::ClipRef try_again;
    engine::ClipRef try_some_time;
    engine::ClipRef under_heavy_fire;
    engine::ClipRef you_are_notgood;
    engine::ClipRef you_not_forjob;
    engine::ClipRef spotted_sound;
    engine::ClipRef fire_sound;
    engine::ClipRef barrel_blast;
    engine::ClipRef fail_music;
    engine::ClipRef success_music;
    engine::ClipRef heli_destroy_sound;
    float generic_vol = 1.0f;
    bool is_queued = false;
    engine::ClipRef queued_clip;
    engine::ClipRef current_clip;

    void created() override;
    void started() override;

    void play_enemy_die_sound();
    void play_mans_left(int no);
    void play_fail();
    void play_success();
    void play_looser();
    void play_mission_accomplished();
    void play_generic_mission_fail();
    void play_random_military_sound();
    void play_request_air_support();
    void play_wave_sound();
    void play_you_spotted();
    void play_dont_waste_bulet();
    void play_golden_shot();
    void play_head_shot();
    void play_kill_em_all();
    void play_kill_them_all();
    void barrel_shot_sound();
    void heli_destroy_sound_func();
    void play_fire_sound();

    void play_open_fire();
    void play_youare_notforjob();
    void play_youare_notgood();
    void play_shoot_for_head();
    void play_try_again();
    void try_some_othertime();
    void play_under_heavyfire();
    void play_spotted_sound();

    void generic_player(engine::ClipRef clip);

private:
    static bool muted();
    void play_direct(const engine::ClipRef& clip, float volume_scale);
    void play_random(const Clips& clips, float volume_scale);
    // Plays without the mute check; every line goes through here so the source knows how long
    // it will be sounding.
    void sound(const engine::ClipRef& clip, float volume_scale);
    bool is_sounding() const;
    engine::Sequence play_queued(float wait);

    double sounding_until_ = -1;
};
