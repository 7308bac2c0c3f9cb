#pragma once

#include <string_view>

// The tags the game's code finds objects by, declared once.
namespace tags {

// The persistent ads object with the ad manager, the video ad adapter and the house ads.
inline constexpr std::string_view ads_obj = "ads_obj";
// The mission's HUD and outcome controller.
inline constexpr std::string_view ingamegui = "ingamegui";
inline constexpr std::string_view wavesystem = "wavesystem";
// The radio voice-line player.
inline constexpr std::string_view interactive_sound = "interactive_sound";
inline constexpr std::string_view store_item_controller = "store_item_controller";
// The item store panel.
inline constexpr std::string_view store = "store";
inline constexpr std::string_view HudCanvas = "HudCanvas";
inline constexpr std::string_view MainCamera = "MainCamera";
inline constexpr std::string_view Player = "Player";
// The weapon in the player's hands.
inline constexpr std::string_view gun = "gun";
// The root of every enemy's body.
inline constexpr std::string_view Flesh = "Flesh";
inline constexpr std::string_view custom_banner_timer = "custom_banner_timer";

}  // namespace tags
