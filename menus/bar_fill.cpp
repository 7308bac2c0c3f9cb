#include "menus/bar_fill.h"

#include "engine/core/World.h"
#include "menus/UpgradeLevels.h"
#include "startup/game_data.h"

ENGINE_DESCRIBE(bar_fill) {
    t.field("inventory_name", &bar_fill::inventory_name)
        .field("weapon_number", &bar_fill::weapon_number)
        .field("initial_value", &bar_fill::initial_value)
        .field("final_value", &bar_fill::final_value)
        .field("bar_image", &bar_fill::bar_image)
        .field("weapon_name", &bar_fill::weapon_name);
}

void bar_fill::created() {
    weapon_name = upgrade_levels::key(weapon_number, inventory_name);
    upgrade_levels::write_when_absent(world(), weapon_name, initial_value);
}

void bar_fill::activated() {
    const int level = world().prefs().get_int(weapon_name);
    // The record's clip size follows a clip-size bar; a bar of another statistic holds no clip
    // size to hand on. The shop copies all three levels of the chosen weapon again when the
    // mission starts.
    if (game_data* record = game_data::Instance(); record && inventory_name == "clipsize") {
        record->ist_clip_size = level;
    }
    upgrade_levels::fill(bar_image, level);
}
