#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Reflection.h"
#include "kit/GameNames.h"
#include "kit/Weapon.h"

namespace kit {

// The player's weapon slots, on the player's root object. Slot 0 is the weapon chosen in the shop
// (the save's entry selected_weapon_key, with its stored upgrade levels); the other slots are
// weapons the player may have earned. The current slot's weapon carries current_weapon_tag. Only
// slots whose weapon has haveWeapon can be selected; the position last switched to is kept in
// "MyWeapon" and selected again when the player spawns.
class WeaponSlots : public engine::Component {
public:
    ENGINE_DESCRIBED(WeaponSlots)

    std::vector<engine::Ref<Weapon>> weapons;
    int current = 0;
    // Set by the scene that builds the player (see GameNames).
    std::string current_weapon_tag;
    std::string selected_weapon_key;
    std::function<std::string(int weapon_number, Upgrade statistic)> upgrade_key;

    void started() override;

    Weapon* current_weapon() const;
    // To the next slot that holds an owned weapon, wrapping round. The HUD's switch button calls
    // it, and the switch action presses that button.
    void switch_weapon();
    // Makes a slot current if its weapon is owned; false otherwise.
    bool select(int slot);

private:
    int upgrade_level(int weapon_number, Upgrade statistic) const;
    void apply_stored_upgrades(Weapon& weapon) const;
    void equip_shop_weapon();
    bool is_owned(int slot) const;
    void show_only_current();
};

}  // namespace kit
