/*
 * Shows one weapon's clip-size level as lit blips with the price of the next level, and changes
 * nothing in the save beyond writing the first level when absent. Each activation reads the level
 * again, so an upgrade bought elsewhere shows the next time the row appears.
 */
#include "menus/clip_size_controller.h"

#include "contracts/SavedGame.h"
#include "engine/core/World.h"
#include "menus/UpgradeLevels.h"

ENGINE_DESCRIBE(clip_size_controller) {
    t.field(ENGINE_NAMED(weapon_number))
        .field(ENGINE_NAMED(initial_value))
        .field(ENGINE_NAMED(final_value))
        .field(ENGINE_NAMED(upgrade_price_text))
        .field(ENGINE_NAMED(upgrade_btn))
        .field(ENGINE_NAMED(blips))
        .field(ENGINE_NAMED(upgrade_prices))
        .field(ENGINE_NAMED(weapon_name));
}

saved::Composed<int> clip_size_controller::saved_level() const {
    return saved::weapon_upgrade(weapon_number, saved::statistic::clipsize);
}

void clip_size_controller::created() {
    weapon_name = std::to_string(weapon_number);
    saved_level().write_when_absent(world().prefs(), initial_value);
}

void clip_size_controller::activated() {
    const int level = saved_level().get(world().prefs());
    // Starts at 1 because element 0 stands for no level. Level 2 lights blips 1 and 2 and puts out
    // the rest.
    for (std::size_t blip = 1; blip < blips.size(); ++blip) {
        if (blips[blip]) blips[blip]->set_active(static_cast<int>(blip) <= level);
    }
    const bool finished = level >= final_value;
    if (upgrade_btn) upgrade_btn->set_active(!finished);
    if (!upgrade_price_text) return;
    // At level 1 the label shows element 2. It is empty when the row is finished or the table has
    // no such element.
    const std::optional<int> price = upgrade_levels::price_of(upgrade_prices, level + 1);
    upgrade_price_text->text = !finished && price ? std::to_string(*price) : "";
}
