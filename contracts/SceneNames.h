#pragma once

// The scenes of the build list, by the names the game loads them with.
namespace scene_names {

// The build's first scene.
inline constexpr const char* preloading = "preloading";
inline constexpr const char* main_menu = "main_menu";
// The mission scene, where every level is played.
inline constexpr const char* mission = "1";
// The two debug weapon screens.
inline constexpr const char* weapon_selection = "weapon_selection";
inline constexpr const char* test_weapon_selection = "test_weapon_selection";

}  // namespace scene_names
