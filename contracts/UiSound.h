#pragma once

#include "engine/core/Component.h"

// The interface sounds that the sound player on the main camera's object (play_fx) answers.
namespace ui_sounds {

inline constexpr engine::Message<> Click{"Click"};
inline constexpr engine::Message<> LockButton{"LockButton"};
inline constexpr engine::Message<> play_back_sound{"play_back_sound"};
inline constexpr engine::Message<> play_btn_pressed{"play_btn_pressed"};
inline constexpr engine::Message<> play_click_sound{"play_click_sound"};
inline constexpr engine::Message<> play_request_air_strike{"play_request_air_strike"};
inline constexpr engine::Message<> play_buy_sound{"play_buy_sound"};
inline constexpr engine::Message<> play_upgrade_sound{"play_upgrade_sound"};
inline constexpr engine::Message<> play_equip_sound{"play_equip_sound"};
inline constexpr engine::Message<> play_medic_sound{"play_medic_sound"};
inline constexpr engine::Message<> play_open_fire_sound{"play_open_fire_sound"};
inline constexpr engine::Message<> play_mission_accomplish_sound{"play_mission_accomplish_sound"};
inline constexpr engine::Message<> play_under_heavy_fire{"play_under_heavy_fire"};
inline constexpr engine::Message<> play_player_killed_sound{"play_player_killed_sound"};

}  // namespace ui_sounds

// Asks the main camera's sound player for an interface sound; the sender's description declares
// the sounds it asks for (sends(..., engine::to_main_camera)). Menus require a receiver; the
// mission screens do not.
void play_ui_sound(const engine::Component& sender, const engine::Message<>& sound,
                   engine::Delivery delivery = engine::Delivery::receiver_required);
