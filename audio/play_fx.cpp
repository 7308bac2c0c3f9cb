/*
 * Turns interface sound messages into one-shot clips on the audio source of the same object. The
 * description ties each message to a handler, and the handlers funnel into play(), which drops a
 * clip that is unset, muted or already asked for in this frame. The clips of the current frame are
 * remembered in started_, and frame_ tells which frame that list belongs to.
 */
#include "audio/play_fx.h"

#include <algorithm>

#include "contracts/UiSound.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "startup/GameManager1.h"

// Click and play_click_sound are separate messages for the same clip, so both in one frame are
// heard once.
ENGINE_DESCRIBE(play_fx) {
    t.field(ENGINE_NAMED(click))
        .field(ENGINE_NAMED(back_btn))
        .field(ENGINE_NAMED(buy_btn))
        .field(ENGINE_NAMED(upgrade_btn))
        .field(ENGINE_NAMED(weapon_equip_btn))
        .field(ENGINE_NAMED(medic_sound))
        .field(ENGINE_NAMED(request_air_strike))
        .field(ENGINE_NAMED(open_fire))
        .field(ENGINE_NAMED(mission_accomplish))
        .field(ENGINE_NAMED(under_heavy_fire))
        .field(ENGINE_NAMED(play_sound))
        .field(ENGINE_NAMED(Lock))
        .field(ENGINE_NAMED(player_killed))
        .receives(ui_sounds::Click, &play_fx::Click)
        .receives(ui_sounds::LockButton, &play_fx::LockButton)
        .receives(ui_sounds::play_back_sound, &play_fx::play_back_sound)
        .receives(ui_sounds::play_btn_pressed, &play_fx::play_btn_pressed)
        .receives(ui_sounds::play_click_sound, &play_fx::play_click_sound)
        .receives(ui_sounds::play_request_air_strike, &play_fx::play_request_air_strike)
        .receives(ui_sounds::play_buy_sound, &play_fx::play_buy_sound)
        .receives(ui_sounds::play_upgrade_sound, &play_fx::play_upgrade_sound)
        .receives(ui_sounds::play_equip_sound, &play_fx::play_equip_sound)
        .receives(ui_sounds::play_medic_sound, &play_fx::play_medic_sound)
        .receives(ui_sounds::play_open_fire_sound, &play_fx::play_open_fire_sound)
        .receives(ui_sounds::play_mission_accomplish_sound, &play_fx::play_mission_accomplish_sound)
        .receives(ui_sounds::play_under_heavy_fire, &play_fx::play_under_heavy_fire)
        .receives(ui_sounds::play_player_killed_sound, &play_fx::play_player_killed_sound);
}

bool sound_allowed(bool mute_flag, float volume) {
    return !mute_flag && volume > 0.0f;
}

void play_fx::play(const engine::ClipRef& clip, float volume_scale) {
    if (!clip || !sound_allowed(GameManager1::isSoundMute, GameManager1::sound_volume)) return;
    // Comes after the mute check because the call also records the clip: a request refused as
    // muted leaves no mark.
    if (started_this_frame(clip)) return;
    if (auto* source = sibling<engine::AudioSource>()) source->play_one_shot(clip, volume_scale);
}

// Both asks and records: the first call for a clip in a frame answers false and the next ones
// true. Clips are compared by address, so two fields that hold the same clip count as one.
bool play_fx::started_this_frame(const engine::ClipRef& clip) {
    const std::uint64_t now = world().clock().frame_count();
    // The list is emptied by the first request of a new frame, so no per-frame update is needed.
    if (now != frame_) {
        frame_ = now;
        started_.clear();
    }
    if (std::find(started_.begin(), started_.end(), clip.get()) != started_.end()) return true;
    started_.push_back(clip.get());
    return false;
}

void play_fx::play_player_killed_sound() {
    // With no clips there is nothing to index, so this returns before a pick is drawn.
    if (player_killed.empty()) return;
    const int pick = world().random().range(0, static_cast<int>(player_killed.size()));
    play(player_killed[static_cast<std::size_t>(pick)]);
}
