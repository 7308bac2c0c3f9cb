/*
 * Shows one page of guns at a time, reading the page number from GameManager::weapon_upgrade_no
 * each time the panel is activated, so that number must be set before the panel is switched on.
 * Going back hides the panel and brings up the selection panel.
 */
#include "menus/weapons_upgrade.h"

#include "contracts/UiSound.h"
#include "engine/core/World.h"
#include "menus/ShopCoins.h"
#include "menus/show_values.h"
#include "mission/GameManager.h"

ENGINE_DESCRIBE(weapons_upgrade) {
    t.field(ENGINE_NAMED(current_weapon))
        .field(ENGINE_NAMED(guns))
        .field(ENGINE_NAMED(weapons_selection_panel))
        .operation(ENGINE_NAMED(activate_weapon))
        .operation(ENGINE_NAMED(back_pressed))
        .operation(ENGINE_NAMED(show_total_coins))
        .sends(ui_sounds::Click, engine::to_main_camera);
}

void weapons_upgrade::activated() {
    show_total_coins();
    activate_weapon(GameManager::weapon_upgrade_no);
}

void weapons_upgrade::activate_weapon(int num) {
    // A number outside guns falls back to page 1: with five entries, 7 or -1 shows page 1, and
    // current_weapon records 1 rather than the number asked for.
    if (num < 0 || num >= static_cast<int>(guns.size())) {
        world().log().debug("guns number is wrongly selected");
        num = 1;
    }
    for (std::size_t page = 0; page < guns.size(); ++page) {
        if (guns[page]) guns[page]->set_active(static_cast<int>(page) == num);
    }
    current_weapon = num;
}

void weapons_upgrade::back_pressed() {
    for (std::size_t page = 1; page < guns.size(); ++page) {
        if (guns[page]) guns[page]->set_active(false);
    }
    object().set_active(false);
    if (weapons_selection_panel) weapons_selection_panel->set_active(true);
    shop::click(*this);
}

void weapons_upgrade::show_total_coins() {
    show_values::refresh_all(world());
}
