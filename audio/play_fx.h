#pragma once

#include <cstdint>
#include <vector>

#include "engine/audio/ClipRef.h"
#include "engine/core/Reflection.h"

// The interface sound player on the main camera's object: buttons ask for their sound by
// message name and it plays the clip once, over anything already playing. A clip asked for
// again in the frame it started (a screen that clicks as it opens under a button that clicked)
// is heard once.
class play_fx : public engine::Component {
public:
    ENGINE_DESCRIBED(play_fx)

    engine::ClipRef click;
    engine::ClipRef back_btn;
    engine::ClipRef buy_btn;
    engine::ClipRef upgrade_btn;
    engine::ClipRef weapon_equip_btn;
    engine::ClipRef medic_sound;
    engine::ClipRef request_air_strike;
    engine::ClipRef open_fire;
    engine::ClipRef mission_accomplish;
    engine::ClipRef under_heavy_fire;
    engine::ClipRef play_sound;
    engine::ClipRef Lock;
    std::vector<engine::ClipRef> player_killed;

    void Click() { play(click); }
    void LockButton() { play(Lock); }
    void play_back_sound() { play(back_btn, 0.8f); }
    void play_btn_pressed() { play(play_sound); }
    void play_click_sound() { play(click); }
    void play_request_air_strike() { play(request_air_strike); }
    void play_buy_sound() { play(buy_btn, 0.8f); }
    void play_upgrade_sound() { play(upgrade_btn, 0.8f); }
    void play_equip_sound() { play(weapon_equip_btn, 0.8f); }
    void play_medic_sound() { play(medic_sound, 0.3f); }
    void play_open_fire_sound() { play(open_fire); }
    void play_mission_accomplish_sound() { play(mission_accomplish); }
    void play_under_heavy_fire() { play(under_heavy_fire); }
    void play_player_killed_sound();

private:
    void play(const engine::ClipRef& clip, float volume_scale = 1.0f);
    bool started_this_frame(const engine::ClipRef& clip);

    std::uint64_t frame_ = 0;
    std::vector<const engine::AudioClip*> started_;
};

// The sound rule every controlled source follows: a muted source is silent whatever its volume,
// and a volume of 0 or less is silent too.
bool sound_allowed(bool mute_flag, float volume);
