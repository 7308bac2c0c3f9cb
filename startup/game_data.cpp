/*
 * Reads and writes the weapon number directly in the saved preferences, while the levels stay
 * plain fields.
 */
#include "startup/game_data.h"
#include "contracts/SavedGame.h"

ENGINE_DESCRIBE(game_data) {
    t.field(ENGINE_NAMED(ist_clip_size))
        .field(ENGINE_NAMED(ist_damage))
        .field(ENGINE_NAMED(zoom))
        .operation(ENGINE_NAMED(get_ist_weapon_no))
        .operation(ENGINE_NAMED(set_ist_weapon_no))
        .run_reset(&game_data::reset_run);
}

int game_data::get_ist_weapon_no() {
    auto& prefs = world().prefs();
    // Reading can also write: a missing number is stored with its default first.
    saved::weapon_sel_1.write_when_absent(prefs);
    return saved::weapon_sel_1.get(prefs);
}

void game_data::set_ist_weapon_no(int weapon_number) {
    saved::weapon_sel_1.set(world().prefs(), weapon_number);
}
