#include "menus/guns.h"

#include "engine/core/World.h"
#include "startup/SavedGame.h"

ENGINE_DESCRIBE(guns) {
    t.field("this_weapon_no", &guns::this_weapon_no)
        .field("locked_obj", &guns::locked_obj)
        .field("unlocked_obj", &guns::unlocked_obj)
        .field("weapon_string", &guns::weapon_string);
}

void guns::created() {
    weapon_string = std::to_string(this_weapon_no);
    auto& prefs = world().prefs();
    const auto unlocked = saved::weapons_unlocked(this_weapon_no);
    unlocked.write_when_absent(prefs);
    if (this_weapon_no == 1) unlocked.set(prefs, 1);
}

void guns::activated() {
    const bool owned = saved::weapons_unlocked(this_weapon_no).get(world().prefs()) != 0;
    if (unlocked_obj) unlocked_obj->set_active(owned);
    if (locked_obj) locked_obj->set_active(!owned);
}
