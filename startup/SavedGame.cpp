/*
 * Composes the keys of the entries that exist once per level, page, weapon or star text; building
 * an entry reads and writes no store.
 */
#include "startup/SavedGame.h"

namespace saved {

// Numbers in keys are plain decimals without leading zeros: "12weapon", never "012weapon".
Composed<int> level_fail_count(int level) {
    return {"level_no_" + std::to_string(level) + "_fail_count", 1};
}

Composed<int> gift_weapon(int number) {
    return {std::to_string(number) + "weapon"};
}

Composed<int> random_panels(int page) {
    return {"RandomPanels" + std::to_string(page)};
}

Composed<int> weapons_unlocked(int weapon) {
    return {"weapons_unlocked_" + std::to_string(weapon), 0};
}

// The statistic is copied into the key: weapon 3 with statistic::zoom gives "weapon_3_zoom".
Composed<int> weapon_upgrade(int weapon, std::string_view statistic) {
    return {"weapon_" + std::to_string(weapon) + "_" + std::string(statistic)};
}

Composed<std::string> stars_value(int number) {
    return {"stars_value" + std::to_string(number)};
}

}  // namespace saved
