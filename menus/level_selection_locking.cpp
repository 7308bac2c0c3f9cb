#include "menus/level_selection_locking.h"

#include <algorithm>

#include "engine/core/World.h"
#include "menus/LevelUnlockRule.h"
#include "menus/main_menu_1.h"
#include "menus/mission_sel_locking.h"
#include "startup/SavedGame.h"

ENGINE_DESCRIBE(level_selection_locking) {
    t.field("mission_selected", &level_selection_locking::mission_selected)
        .field("levels_unlocked", &level_selection_locking::levels_unlocked)
        .field("unlocked_levels", &level_selection_locking::unlocked_levels)
        .field("locked_levels", &level_selection_locking::locked_levels)
        .field("unlocked_limit", &level_selection_locking::unlocked_limit);
}

void level_selection_locking::activated() {
    levels_unlocked = saved::levels_unlocked.get_or_first_start(world().prefs());
    mission_selected = main_menu_1::mission_no;
    unlocked_limit = unlocked_limit_for(levels_unlocked, mission_selected);
    // A scene with fewer buttons than levels simply shows the ones it has.
    const int slot_count = static_cast<int>(std::max(unlocked_levels.size(), locked_levels.size()));
    const int last_level = std::min(mission_sel_locking::levels_in_mission, slot_count - 1);
    const LevelSlots slots{unlocked_levels, locked_levels};
    for (int level = 1; level <= last_level; ++level) {
        fill_level_slot(slots, level, level, unlocked_limit);
    }
}
