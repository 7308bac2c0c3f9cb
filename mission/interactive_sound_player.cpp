#include "mission/interactive_sound_player.h"

#include <algorithm>

#include "engine/core/World.h"
#include "startup/GameManager1.h"
#include "startup/GameTags.h"

ENGINE_DESCRIBE(interactive_sound_player) {
    using P = interactive_sound_player;
    t.field("audio_player", &P::audio_player)
        .field("mans_left", &P::mans_left)
        .field("dont_waste_bullet", &P::dont_waste_bullet)
        .field("golden_bullet", &P::golden_bullet)
        .field("kill_them_all", &P::kill_them_all)
        .field("mission_accom", &P::mission_accom)
        .field("you_are_spotted", &P::you_are_spotted)
        .field("generic_mission_fail", &P::generic_mission_fail)
        .field("wave_sounds", &P::wave_sounds)
        .field("enemy_die_sound", &P::enemy_die_sound)
        .field("head_shot", &P::head_shot)
        .field("looser", &P::looser)
        .field("open_fire", &P::open_fire)
        .field("random_military_sound", &P::random_military_sound)
        .field("request_air_support", &P::request_air_support)
        .field("shoot_for_head", &P::shoot_for_head)
        .field("try_again", &P::try_again)
        .field("try_some_time", &P::try_some_time)
        .field("under_heavy_fire", &P::under_heavy_fire)
        .field("you_are_notgood", &P::you_are_notgood)
        .field("you_not_forjob", &P::you_not_forjob)
        .field("spotted_sound", &P::spotted_sound)
        .field("fire_sound", &P::fire_sound)
        .field("barrel_blast", &P::barrel_blast)
        .field("fail_music", &P::fail_music)
        .field("success_music", &P::success_music)
        .field("heli_destroy_sound", &P::heli_destroy_sound)
        .field("generic_vol", &P::generic_vol)
        .field("is_queued", &P::is_queued)
        .field("queued_clip", &P::queued_clip)
        .field("current_clip", &P::current_clip)
        .operation("play_enemy_die_sound", &P::play_enemy_die_sound)
        .operation("play_mans_left", &P::play_mans_left)
        .operation("play_fail", &P::play_fail)
        .operation("play_success", &P::play_success)
        .operation("play_looser", &P::play_looser)
        .operation("play_mission_accomplished", &P::play_mission_accomplished)
        .operation("play_generic_mission_fail", &P::play_generic_mission_fail)
        .operation("play_random_military_sound", &P::play_random_military_sound)
        .operation("play_request_air_support", &P::play_request_air_support)
        .operation("play_wave_sound", &P::play_wave_sound)
        .operation("play_you_spotted", &P::play_you_spotted)
        .operation("play_dont_waste_bulet", &P::play_dont_waste_bulet)
        .operation("play_golden_shot", &P::play_golden_shot)
        .operation("play_head_shot", &P::play_head_shot)
        .operation("play_kill_em_all", &P::play_kill_em_all)
        .operation("play_kill_them_all", &P::play_kill_them_all)
        .operation("barrel_shot_sound", &P::barrel_shot_sound)
        .operation("heli_destroy_sound_func", &P::heli_destroy_sound_func)
        .operation("play_fire_sound", &P::play_fire_sound)
        .operation("play_open_fire", &P::play_open_fire)
        .operation("play_youare_notforjob", &P::play_youare_notforjob)
        .operation("play_youare_notgood", &P::play_youare_notgood)
        .operation("play_shoot_for_head", &P::play_shoot_for_head)
        .operation("play_try_again", &P::play_try_again)
        .operation("try_some_othertime", &P::try_some_othertime)
        .operation("play_under_heavyfire", &P::play_under_heavyfire)
        .operation("play_spotted_sound", &P::play_spotted_sound)
        .operation("generic_player", &P::generic_player);
}

void interactive_sound_player::created() {
    object().set_tag(tags::interactive_sound);
}

void interactive_sound_player::started() {
    audio_player = sibling<engine::AudioSource>();
}

bool interactive_sound_player::muted() {
    return GameManager1::isSoundMute;
}

void interactive_sound_player::play_enemy_die_sound() {
    play_random(enemy_die_sound, 5.0f);
}

void interactive_sound_player::play_mans_left(int no) {
    if (muted()) return;
    if (no < 0 || no >= static_cast<int>(mans_left.size()) ||
        !mans_left[static_cast<std::size_t>(no)]) {
        world().log().debug("check mans left array! there is a problem");
        return;
    }
    sound(mans_left[static_cast<std::size_t>(no)], generic_vol);
}

void interactive_sound_player::play_fail() {
    play_direct(fail_music, 1.0f);
}
void interactive_sound_player::play_success() {
    play_direct(success_music, 1.0f);
}
void interactive_sound_player::play_looser() {
    play_direct(looser, 1.0f);
}
void interactive_sound_player::play_mission_accomplished() {
    play_random(mission_accom, 5.0f);
}
void interactive_sound_player::play_generic_mission_fail() {
    play_random(generic_mission_fail, 2.0f);
}
void interactive_sound_player::play_random_military_sound() {
    play_direct(random_military_sound, 1.0f);
}
void interactive_sound_player::play_request_air_support() {
    play_direct(request_air_support, 1.0f);
}
void interactive_sound_player::play_wave_sound() {
    play_random(wave_sounds, 2.0f);
}
void interactive_sound_player::play_you_spotted() {
    play_random(you_are_spotted, 2.0f);
}
void interactive_sound_player::play_dont_waste_bulet() {
    play_random(dont_waste_bullet, 2.0f);
}

void interactive_sound_player::play_golden_shot() {
    if (!is_sounding()) play_random(golden_bullet, 2.0f);
}

void interactive_sound_player::play_head_shot() {
    play_direct(head_shot, 1.0f);
}
void interactive_sound_player::play_kill_em_all() {
    play_random(kill_them_all, 2.0f);
}
void interactive_sound_player::play_kill_them_all() {
    play_random(kill_them_all, 2.0f);
}
void interactive_sound_player::barrel_shot_sound() {
    play_direct(barrel_blast, 1.0f);
}
void interactive_sound_player::heli_destroy_sound_func() {
    play_direct(heli_destroy_sound, 3.0f);
}

// Gunfire chatter: one shot in three is heard, each at its own volume.
void interactive_sound_player::play_fire_sound() {
    if (muted() || world().random().range(0, 3) != 0) return;
    sound(fire_sound, world().random().range(0.01f, 0.5f));
}

void interactive_sound_player::play_open_fire() {
    generic_player(open_fire);
}
void interactive_sound_player::play_youare_notforjob() {
    generic_player(you_not_forjob);
}
void interactive_sound_player::play_youare_notgood() {
    generic_player(you_are_notgood);
}
void interactive_sound_player::play_shoot_for_head() {
    generic_player(shoot_for_head);
}
void interactive_sound_player::play_try_again() {
    generic_player(try_again);
}
void interactive_sound_player::try_some_othertime() {
    generic_player(try_some_time);
}

void interactive_sound_player::play_under_heavyfire() {
    generic_player(you_not_forjob);
    play_direct(under_heavy_fire, 1.0f);
}

void interactive_sound_player::play_spotted_sound() {
    generic_player(spotted_sound);
    play_direct(spotted_sound, 1.0f);
}

// One slot: a spoken line asked for while another is sounding waits for that line's full
// length; a further request while the slot is taken plays at once.
void interactive_sound_player::generic_player(engine::ClipRef clip) {
    if (muted()) return;
    if (current_clip && is_sounding() && !is_queued) {
        is_queued = true;
        queued_clip = clip;
        start_sequence(play_queued(current_clip->length()));
        return;
    }
    current_clip = clip;
    sound(clip, generic_vol);
}

// A line that was already waiting when sound was muted still plays.
engine::Sequence interactive_sound_player::play_queued(float wait) {
    co_await engine::wait_seconds(wait);
    is_queued = false;
    current_clip = queued_clip;
    sound(queued_clip, generic_vol);
}

void interactive_sound_player::play_direct(const engine::ClipRef& clip, float volume_scale) {
    if (!muted()) sound(clip, volume_scale);
}

// A line set left empty in the scene plays nothing rather than picking from nothing.
void interactive_sound_player::play_random(const Clips& clips, float volume_scale) {
    if (muted() || clips.empty()) return;
    const int pick = world().random().range(0, static_cast<int>(clips.size()));
    sound(clips[static_cast<std::size_t>(pick)], volume_scale);
}

void interactive_sound_player::sound(const engine::ClipRef& clip, float volume_scale) {
    if (!audio_player || !clip) return;
    audio_player->play_one_shot(clip, volume_scale);
    const double now = world().clock().unscaled_time_precise();
    sounding_until_ = std::max(sounding_until_, now + clip->length());
}

bool interactive_sound_player::is_sounding() const {
    if (!audio_player) return false;
    return audio_player->is_playing() || world().clock().unscaled_time_precise() < sounding_until_;
}
