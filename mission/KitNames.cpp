/*
 * Builds the table of tags, save keys and one key-building function through which the shooter kit
 * learns the game's own names. It is filled once, on the first request, and shared by all callers
 * after that.
 */
#include "mission/KitNames.h"

#include <string>

#include "contracts/GameTags.h"
#include "contracts/SavedGame.h"

namespace {

std::string_view statistic_of(kit::Upgrade upgrade) {
    switch (upgrade) {
        case kit::Upgrade::damage:
            return saved::statistic::damage;
        case kit::Upgrade::clip_size:
            return saved::statistic::clipsize;
        case kit::Upgrade::zoom:
            return saved::statistic::zoom;
    }
    // Reached only by a value outside the three cases, which is then treated as damage.
    return saved::statistic::damage;
}

kit::GameNames make_kit_names() {
    kit::GameNames names;
    names.player_tag = tags::Player;
    names.enemy_tag = tags::Flesh;
    names.current_weapon_tag = tags::gun;
    names.wave_system_tag = tags::wavesystem;
    names.hud_tag = tags::ingamegui;
    names.selected_weapon_key = saved::weapon_sel_1.key();
    names.player_armour_key = saved::PlayerArmour.key();
    // A function rather than a fixed string, as the key depends on both weapon number and upgrade.
    names.upgrade_key = [](int weapon_number, kit::Upgrade upgrade) {
        return std::string(saved::weapon_upgrade(weapon_number, statistic_of(upgrade)).key());
    };
    return names;
}

}  // namespace

const kit::GameNames& kit_names() {
    static const kit::GameNames names = make_kit_names();
    return names;
}
