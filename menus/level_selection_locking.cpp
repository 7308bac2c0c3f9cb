/*
 * Refills a one-page level selection whenever its panel is activated: the saved progress and the
 * menu's mission page give an unlock limit, and each level's slot is then filled against it.
 */
#include "menus/level_selection_locking.h"

#include <algorithm>

#include "contracts/SavedGame.h"
#include "engine/core/World.h"
#include "menus/LevelUnlockRule.h"
#include "menus/main_menu_1.h"
#include "menus/mission_sel_locking.h"

ENGINE_DESCRIBE(level_selection_locking) {
    t.field(ENGINE_NAMED(mission_selected))
        .field(ENGINE_NAMED(levels_unlocked))
        .field(ENGINE_NAMED(unlocked_levels))
        .field(ENGINE_NAMED(locked_levels))
        .field(ENGINE_NAMED(unlocked_limit));
}

void level_selection_locking::activated() {
    levels_unlocked = saved::levels_unlocked.get_or_first_start(world().prefs());
    mission_selected = main_menu_1::mission_no;
    unlocked_limit = unlocked_limit_for(levels_unlocked, mission_selected);
    // A scene with fewer buttons than levels simply shows the ones it has.
    const int slot_count = static_cast<int>(std::max(unlocked_levels.size(), locked_levels.size()));
    // Slots are indexed by level number from 1, so entry 0 is not filled: 10 slots give levels 1
    // to 9, and empty lists give -1, which skips the loop.
    const int last_level = std::min(mission_sel_locking::levels_in_mission, slot_count - 1);
    const LevelSlots slots{unlocked_levels, locked_levels};
    for (int level = 1; level <= last_level; ++level) {
        fill_level_slot(slots, level, level, unlocked_limit);
    }
}
