/*
 * Plays voice lines and effects through one audio source, along three routes that all end in
 * sound(). play_direct plays a given clip at once, play_random picks one from a set, and
 * generic_player holds back a line while another is sounding, using a single waiting slot. The
 * routes test the mute setting before they reach sound(), which does not test it itself. sound()
 * also keeps sounding_until_, the estimated end of the longest clip started, and is_sounding()
 * relies on it to tell whether a new line has to wait.
 */
#include "mission/interactive_sound_player.h"

#include <algorithm>

#include "contracts/GameTags.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/World.h"
#include "startup/GameManager1.h"

ENGINE_DESCRIBE(interactive_sound_player) {
    t.field(ENGINE_NAMED(audio_player))
        .field(ENGINE_NAMED(mans_left))
        .field(ENGINE_NAMED(dont_waste_bullet))
        .field(ENGINE_NAMED(golden_bullet))
        .field(ENGINE_NAMED(kill_them_all))
        .field(ENGINE_NAMED(mission_accom))
        .field(ENGINE_NAMED(you_are_spotted))
        .field(ENGINE_NAMED(generic_mission_fail))
        .field(ENGINE_NAMED(wave_sounds))
        .field(ENGINE_NAMED(enemy_die_sound))
        .field(ENGINE_NAMED(head_shot))
        .field(ENGINE_NAMED(looser))
        .field(ENGINE_NAMED(open_fire))
        .field(ENGINE_NAMED(random_military_sound))
        .field(ENGINE_NAMED(request_air_support))
        .field(ENGINE_NAMED(shoot_for_head))
        .field(ENGINE_NAMED(try_again))
        .field(ENGINE_NAMED(try_some_time))
        .field(ENGINE_NAMED(under_heavy_fire))
        .field(ENGINE_NAMED(you_are_notgood))
        .field(ENGINE_NAMED(you_not_forjob))
        .field(ENGINE_NAMED(spotted_sound))
        .field(ENGINE_NAMED(fire_sound))
        .field(ENGINE_NAMED(barrel_blast))
        .field(ENGINE_NAMED(fail_music))
        .field(ENGINE_NAMED(success_music))
        .field(ENGINE_NAMED(heli_destroy_sound))
        .field(ENGINE_NAMED(generic_vol))
        .field(ENGINE_NAMED(is_queued))
        .field(ENGINE_NAMED(queued_clip))
        .field(ENGINE_NAMED(current_clip))
        .operation(ENGINE_NAMED(play_enemy_die_sound))
        .operation(ENGINE_NAMED(play_mans_left))
        .operation(ENGINE_NAMED(play_fail))
        .operation(ENGINE_NAMED(play_success))
        .operation(ENGINE_NAMED(play_looser))
        .receives(radio::play_mission_accomplished,
                  &interactive_sound_player::play_mission_accomplished)
        .receives(radio::play_generic_mission_fail,
                  &interactive_sound_player::play_generic_mission_fail)
        .operation(ENGINE_NAMED(play_random_military_sound))
        .operation(ENGINE_NAMED(play_request_air_support))
        .operation(ENGINE_NAMED(play_wave_sound))
        .operation(ENGINE_NAMED(play_you_spotted))
        .operation(ENGINE_NAMED(play_dont_waste_bulet))
        .operation(ENGINE_NAMED(play_golden_shot))
        .receives(radio::play_head_shot, &interactive_sound_player::play_head_shot)
        .operation(ENGINE_NAMED(play_kill_em_all))
        .operation(ENGINE_NAMED(play_kill_them_all))
        .operation(ENGINE_NAMED(barrel_shot_sound))
        .operation(ENGINE_NAMED(heli_destroy_sound_func))
        .operation(ENGINE_NAMED(play_fire_sound))
        .operation(ENGINE_NAMED(play_open_fire))
        .operation(ENGINE_NAMED(play_youare_notforjob))
        .operation(ENGINE_NAMED(play_youare_notgood))
        .operation(ENGINE_NAMED(play_shoot_for_head))
        .operation(ENGINE_NAMED(play_try_again))
        .operation(ENGINE_NAMED(try_some_othertime))
        .operation(ENGINE_NAMED(play_under_heavyfire))
        .operation(ENGINE_NAMED(play_spotted_sound))
        .operation(ENGINE_NAMED(generic_player));
}

void interactive_sound_player::created() {
    object().set_tag(tags::interactive_sound);
}

void interactive_sound_player::started() {
    // Replaces any source assigned in the scene with the one on this object. If there is none,
    // sound() returns without playing.
    audio_player = sibling<engine::AudioSource>();
}

// Read anew at each request, so a changed setting takes effect from the next line on.
bool interactive_sound_player::muted() {
    return GameManager1::isSoundMute;
}

void interactive_sound_player::play_enemy_die_sound() {
    play_random(enemy_die_sound, 5.0f);
}

void interactive_sound_player::play_mans_left(int no) {
    if (muted()) return;
    // The number is used directly as the index: a set of 5 clips serves 0 to 4. The size is cast
    // to int so that the comparison with a signed number stays signed, and an empty entry is
    // treated like a number out of range.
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
    // Dropped, not queued, while anything is sounding, unlike the other random lines, which play
    // over it.
    if (!is_sounding()) play_random(golden_bullet, 2.0f);
}

void interactive_sound_player::play_head_shot() {
    play_direct(head_shot, 1.0f);
}
void interactive_sound_player::play_kill_em_all() {
    play_random(kill_them_all, 2.0f);
}
// Draws from the same set as play_kill_em_all; both names are registered as operations, so scenes
// may refer to either.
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
    // The draw gives 0, 1 or 2 and only 0 goes on. Mute is tested first, so a muted shot draws no
    // random number.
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
    // A current clip is required because its length sets the wait. If a 4 second line began 1
    // second ago, the new one still waits 4 seconds from now and starts 5 seconds after the first
    // began. is_sounding() also counts clips started by the other routes, so an effect can make a
    // spoken line wait too.
    if (current_clip && is_sounding() && !is_queued) {
        // Raised before the wait begins, so a third request skips this branch and cannot overwrite
        // queued_clip.
        is_queued = true;
        queued_clip = clip;
        // The length is handed over as a number, so a line that replaces current_clip during the
        // wait does not change how long it lasts.
        start_sequence(play_queued(current_clip->length()));
        return;
    }
    // Remembered even though it may be playing over another line, because the next request
    // measures its wait from this clip.
    current_clip = clip;
    sound(clip, generic_vol);
}

// A line that was already waiting when sound was muted still plays.
engine::Sequence interactive_sound_player::play_queued(float wait) {
    co_await engine::wait_seconds(wait);
    // The slot is freed as the line starts, so another request can queue behind it while it
    // sounds.
    is_queued = false;
    current_clip = queued_clip;
    // Calls sound() and not generic_player, which would test mute again and could put the line
    // back in the queue.
    sound(queued_clip, generic_vol);
}

void interactive_sound_player::play_direct(const engine::ClipRef& clip, float volume_scale) {
    if (!muted()) sound(clip, volume_scale);
}

// A line set left empty in the scene plays nothing rather than picking from nothing.
void interactive_sound_player::play_random(const Clips& clips, float volume_scale) {
    if (muted() || clips.empty()) return;
    // The upper bound is exclusive, so 4 clips give 0 to 3; the test for an empty set above keeps
    // the range from being empty.
    const int pick = world().random().range(0, static_cast<int>(clips.size()));
    sound(clips[static_cast<std::size_t>(pick)], volume_scale);
}

void interactive_sound_player::sound(const engine::ClipRef& clip, float volume_scale) {
    // Empty clips are dropped here, so the callers can pass on unassigned fields or empty entries
    // of a set without testing them.
    if (!audio_player || !clip) return;
    audio_player->play_one_shot(clip, volume_scale);
    const double now = world().clock().unscaled_time_precise();
    // The later end wins. A 5 second clip started at 10 ends at 15; a 1 second clip started at 12
    // would end at 13, and without the maximum the source would count as silent 2 seconds too
    // early. Unscaled time keeps the estimate running while the game clock is stopped.
    sounding_until_ = std::max(sounding_until_, now + clip->length());
}

bool interactive_sound_player::is_sounding() const {
    if (!audio_player) return false;
    // Either sign is enough: the source reports that it is playing, or the estimated end still
    // lies ahead.
    return audio_player->is_playing() || world().clock().unscaled_time_precise() < sounding_until_;
}
