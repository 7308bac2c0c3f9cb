#include "startup/game_data.h"
#include "startup/SavedGame.h"

ENGINE_DESCRIBE(game_data) {
    t.field("ist_clip_size", &game_data::ist_clip_size)
        .field("ist_damage", &game_data::ist_damage)
        .field("zoom", &game_data::zoom)
        .operation("get_ist_weapon_no", &game_data::get_ist_weapon_no)
        .operation("set_ist_weapon_no", &game_data::set_ist_weapon_no)
        .run_reset(&game_data::reset_run);
}

int game_data::get_ist_weapon_no() {
    auto& prefs = world().prefs();
    saved::weapon_sel_1.write_when_absent(prefs);
    return saved::weapon_sel_1.get(prefs);
}

void game_data::set_ist_weapon_no(int weapon_number) {
    saved::weapon_sel_1.set(world().prefs(), weapon_number);
}
