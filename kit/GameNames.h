#pragma once

#include <functional>
#include <string>

namespace kit {

// The statistics a weapon is upgraded in.
enum class Upgrade { damage, clip_size, zoom };

// The game's names that the kit works with: the tags of the objects it makes or looks for, and
// the entries of the save it reads. The scene that sets the kit up fills them from the game's
// own lists, so the kit spells none of them; an empty name finds nothing.
struct GameNames {
    std::string player_tag;
    std::string enemy_tag;
    // The weapon in the player's hands.
    std::string current_weapon_tag;
    // The wave system, told of every death, and the HUD, told of every head shot.
    std::string wave_system_tag;
    std::string hud_tag;
    // The number of the weapon chosen in the shop.
    std::string selected_weapon_key;
    // The player's starting hit points.
    std::string player_armour_key;
    // The upgrade level of a statistic of a weapon.
    std::function<std::string(int weapon_number, Upgrade statistic)> upgrade_key;
};

}  // namespace kit
