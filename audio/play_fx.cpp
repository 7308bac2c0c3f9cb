#include "audio/play_fx.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "startup/GameManager1.h"

ENGINE_DESCRIBE(play_fx) {
    t.field("click", &play_fx::click)
        .field("back_btn", &play_fx::back_btn)
        .field("buy_btn", &play_fx::buy_btn)
        .field("upgrade_btn", &play_fx::upgrade_btn)
        .field("weapon_equip_btn", &play_fx::weapon_equip_btn)
        .field("medic_sound", &play_fx::medic_sound)
        .field("request_air_strike", &play_fx::request_air_strike)
        .field("open_fire", &play_fx::open_fire)
        .field("mission_accomplish", &play_fx::mission_accomplish)
        .field("under_heavy_fire", &play_fx::under_heavy_fire)
        .field("play_sound", &play_fx::play_sound)
        .field("Lock", &play_fx::Lock)
        .field("player_killed", &play_fx::player_killed)
        .operation("Click", &play_fx::Click)
        .operation("LockButton", &play_fx::LockButton)
        .operation("play_back_sound", &play_fx::play_back_sound)
        .operation("play_btn_pressed", &play_fx::play_btn_pressed)
        .operation("play_click_sound", &play_fx::play_click_sound)
        .operation("play_request_air_strike", &play_fx::play_request_air_strike)
        .operation("play_buy_sound", &play_fx::play_buy_sound)
        .operation("play_upgrade_sound", &play_fx::play_upgrade_sound)
        .operation("play_equip_sound", &play_fx::play_equip_sound)
        .operation("play_medic_sound", &play_fx::play_medic_sound)
        .operation("play_open_fire_sound", &play_fx::play_open_fire_sound)
        .operation("play_mission_accomplish_sound", &play_fx::play_mission_accomplish_sound)
        .operation("play_under_heavy_fire", &play_fx::play_under_heavy_fire)
        .operation("play_player_killed_sound", &play_fx::play_player_killed_sound);
}

bool sound_allowed(bool mute_flag, float volume) {
    return !mute_flag && volume > 0.0f;
}

void play_fx::play(const engine::ClipRef& clip, float volume_scale) {
    if (!clip || !sound_allowed(GameManager1::isSoundMute, GameManager1::sound_volume)) return;
    if (started_this_frame(clip)) return;
    if (auto* source = sibling<engine::AudioSource>()) source->play_one_shot(clip, volume_scale);
}

bool play_fx::started_this_frame(const engine::ClipRef& clip) {
    const std::uint64_t now = world().clock().frame_count();
    if (now != frame_) {
        frame_ = now;
        started_.clear();
    }
    if (std::find(started_.begin(), started_.end(), clip.get()) != started_.end()) return true;
    started_.push_back(clip.get());
    return false;
}

void play_fx::play_player_killed_sound() {
    if (player_killed.empty()) return;
    const int pick = world().random().range(0, static_cast<int>(player_killed.size()));
    play(player_killed[static_cast<std::size_t>(pick)]);
}
