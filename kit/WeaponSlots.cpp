/*
 * Decides which of the player's weapons is in hand and loads their numbers from the save. At the
 * start it fills slot 0 from the shop's choice, applies stored upgrades to the others and restores
 * the remembered slot. Later changes go through select(), which checks ownership, stores the slot
 * and shows its weapon alone.
 */
#include "kit/WeaponSlots.h"

#include <string>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/prefs/PreferenceStore.h"
#include "kit/WeaponTable.h"

namespace kit {
namespace {

// Holds a slot's position in the list, not a weapon number.
constexpr const char* remembered_slot = "MyWeapon";
constexpr const char* no_tag = "Untagged";

}  // namespace

ENGINE_DESCRIBE(WeaponSlots) {
    t.field(ENGINE_NAMED(weapons))
        .field(ENGINE_NAMED(current))
        .operation(ENGINE_NAMED(switch_weapon))
        .operation(ENGINE_NAMED(select));
}

// A level never stored (or no entry named) is the first level.
int WeaponSlots::upgrade_level(int weapon_number, Upgrade statistic) const {
    // Calling an empty std::function would throw.
    if (!upgrade_key) return 1;
    return world().prefs().get_int(upgrade_key(weapon_number, statistic), 1);
}

void WeaponSlots::apply_stored_upgrades(Weapon& weapon) const {
    const int number = weapon.weapon_number;
    weapon.apply_upgrades(upgrade_level(number, Upgrade::damage),
                          upgrade_level(number, Upgrade::clip_size),
                          upgrade_level(number, Upgrade::zoom));
}

void WeaponSlots::started() {
    engine::PreferenceStore& prefs = world().prefs();
    // Must come before the remembered slot is checked, because it marks slot 0's weapon as owned.
    equip_shop_weapon();
    for (std::size_t slot = 1; slot < weapons.size(); ++slot) {
        if (weapons[slot] && weapons[slot]->weapon_number > 0) {
            apply_stored_upgrades(*weapons[slot]);
        }
    }
    if (!prefs.has(remembered_slot)) prefs.set_int(remembered_slot, 0);
    const int remembered = prefs.get_int(remembered_slot);
    current = is_owned(remembered) ? remembered : 0;
    show_only_current();
}

Weapon* WeaponSlots::current_weapon() const {
    return is_owned(current) ? weapons[static_cast<std::size_t>(current)].get() : nullptr;
}

void WeaponSlots::switch_weapon() {
    const int count = static_cast<int>(weapons.size());
    // With three slots and slot 1 current it tries 2, 0, then 1 itself, so a lone owned weapon is
    // selected again. An empty list skips the loop and its division by zero.
    for (int offset = 1; offset <= count; ++offset) {
        if (select((current + offset) % count)) return;
    }
}

bool WeaponSlots::select(int slot) {
    if (!is_owned(slot)) return false;
    current = slot;
    world().prefs().set_int(remembered_slot, slot);
    show_only_current();
    return true;
}

// A stored number without weapon data falls back to the first weapon, which always exists.
void WeaponSlots::equip_shop_weapon() {
    if (weapons.empty() || !weapons.front()) return;
    Weapon& chosen = *weapons.front();
    const int number = world().prefs().get_int(selected_weapon_key, 1);
    // Only asks whether the number exists; the levels don't matter, as stats() limits them to the
    // table.
    const bool known = world().service<WeaponTable>().stats(number, 1, 1, 1).has_value();
    if (!known) world().log().error("no weapon " + std::to_string(number) + ", using weapon 1");
    chosen.weapon_number = known ? number : 1;
    chosen.haveWeapon = true;
    apply_stored_upgrades(chosen);
}

bool WeaponSlots::is_owned(int slot) const {
    if (slot < 0 || slot >= static_cast<int>(weapons.size())) return false;
    const Weapon* weapon = weapons[static_cast<std::size_t>(slot)].get();
    return weapon && weapon->haveWeapon && weapon->weapon_number > 0;
}

void WeaponSlots::show_only_current() {
    for (std::size_t slot = 0; slot < weapons.size(); ++slot) {
        if (!weapons[slot]) continue;
        const bool chosen = static_cast<int>(slot) == current;
        engine::SceneObject& holder = weapons[slot]->object();
        // Taking the tag off the others leaves at most one slot's weapon carrying it.
        holder.set_tag(chosen ? current_weapon_tag : no_tag);
        holder.set_active(chosen);
    }
}

}  // namespace kit
