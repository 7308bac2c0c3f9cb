#pragma once

#include <vector>

#include "engine/core/Reflection.h"
#include "kit/Weapon.h"

namespace kit {

// The player's weapon slots, on the player's root object. Slot 0 is the weapon chosen in the shop
// ("weapon_sel_1", with its stored upgrade levels); the other slots are weapons the player may
// have earned. Only slots whose weapon has haveWeapon can be selected; the position last switched
// to is kept in "MyWeapon" and selected again when the player spawns.
class WeaponSlots : public engine::Component {
    ENGINE_DESCRIBED(WeaponSlots)

    static constexpr const char* current_tag = "gun";

    std::vector<engine::Ref<Weapon>> weapons;
    int current = 0;

    void started() override;
    void frame() override;

    Weapon* current_weapon() const;
    // To the next slot that holds an owned weapon, wrapping round.
    void switch_weapon();
    // Makes a slot current if its weapon is owned; false otherwise.
    bool select(int slot);

private:
    void equip_shop_weapon();
    bool is_owned(int slot) const;
    void show_only_current();
};

}  // namespace kit
