#include "menus/guns.h"

#include "engine/core/World.h"

ENGINE_DESCRIBE(guns) {
    t.field("this_weapon_no", &guns::this_weapon_no)
        .field("locked_obj", &guns::locked_obj)
        .field("unlocked_obj", &guns::unlocked_obj)
        .field("weapon_string", &guns::weapon_string);
}

std::string guns::unlocked_key(int weapon_number) {
    return "weapons_unlocked_" + std::to_string(weapon_number);
}

void guns::created() {
    weapon_string = std::to_string(this_weapon_no);
    auto& prefs = world().prefs();
    const std::string key = unlocked_key(this_weapon_no);
    if (!prefs.has(key)) prefs.set_int(key, 0);
    if (this_weapon_no == 1) prefs.set_int(key, 1);
}

void guns::activated() {
    const bool owned = world().prefs().get_int(unlocked_key(this_weapon_no)) != 0;
    if (unlocked_obj) unlocked_obj->set_active(owned);
    if (locked_obj) locked_obj->set_active(!owned);
}
