#include "menus/bar_fill.h"

#include "contracts/SavedGame.h"
#include "engine/core/World.h"
#include "menus/UpgradeLevels.h"
#include "startup/game_data.h"

ENGINE_DESCRIBE(bar_fill) {
    t.field(ENGINE_NAMED(inventory_name))
        .field(ENGINE_NAMED(weapon_number))
        .field(ENGINE_NAMED(initial_value))
        .field(ENGINE_NAMED(final_value))
        .field(ENGINE_NAMED(bar_image))
        .field(ENGINE_NAMED(weapon_name));
}

void bar_fill::created() {
    const auto level = saved_level();
    weapon_name = std::string(level.key());
    level.write_when_absent(world().prefs(), initial_value);
}

saved::Composed<int> bar_fill::saved_level() const {
    return saved::weapon_upgrade(weapon_number, inventory_name);
}

void bar_fill::activated() {
    const int level = saved_level().get(world().prefs());
    // The record's clip size follows a clip-size bar; a bar of another statistic holds no clip
    // size to hand on. The shop copies all three levels of the chosen weapon again when the
    // mission starts.
    if (game_data* record = game_data::Instance();
        record && inventory_name == saved::statistic::clipsize) {
        record->ist_clip_size = level;
    }
    upgrade_levels::fill(bar_image, level);
}
