/*
 * Switches a weapon page between its owned and locked faces from the save's unlock entry, where
 * any value but 0 means owned. The entry is prepared on creation and read again on each
 * activation.
 */
#include "menus/guns.h"

#include "contracts/SavedGame.h"
#include "engine/core/World.h"

ENGINE_DESCRIBE(guns) {
    t.field(ENGINE_NAMED(this_weapon_no))
        .field(ENGINE_NAMED(locked_obj))
        .field(ENGINE_NAMED(unlocked_obj))
        .field(ENGINE_NAMED(weapon_string));
}

void guns::created() {
    weapon_string = std::to_string(this_weapon_no);
    auto& prefs = world().prefs();
    const auto unlocked = saved::weapons_unlocked(this_weapon_no);
    unlocked.write_when_absent(prefs);
    // The first weapon is owned from the start: the 1 replaces even a stored 0.
    if (this_weapon_no == 1) unlocked.set(prefs, 1);
}

void guns::activated() {
    const bool owned = saved::weapons_unlocked(this_weapon_no).get(world().prefs()) != 0;
    if (unlocked_obj) unlocked_obj->set_active(owned);
    if (locked_obj) locked_obj->set_active(!owned);
}
