#include "startup/game_data.h"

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
    if (!prefs.has("weapon_sel_1")) prefs.set_int("weapon_sel_1", 1);
    return prefs.get_int("weapon_sel_1");
}

void game_data::set_ist_weapon_no(int weapon_number) {
    world().prefs().set_int("weapon_sel_1", weapon_number);
}
