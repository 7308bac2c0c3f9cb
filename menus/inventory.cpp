/*
 * Runs one upgrade row: it shows the saved level and the next price, and sells that level for
 * coins. The save holds the level, and fill_bar redraws the row from it on activation and after a
 * purchase. A press reads level and price anew, then either pays and redraws or opens the
 * not-enough-coins pop-up.
 */
#include "menus/inventory.h"

#include "contracts/PanelReturn.h"
#include "contracts/SavedGame.h"
#include "contracts/UiSound.h"
#include "engine/core/World.h"
#include "engine/prefs/PreferenceStore.h"
#include "language/Language_Changer_Manager.h"
#include "menus/ShopCoins.h"
#include "menus/UpgradeLevels.h"
#include "menus/show_values.h"
#include "menus/weapons_upgrade.h"

ENGINE_DESCRIBE(inventory) {
    t.field(ENGINE_NAMED(inventory_name))
        .field(ENGINE_NAMED(weapon_number))
        .field(ENGINE_NAMED(initial_value))
        .field(ENGINE_NAMED(final_value))
        .field(ENGINE_NAMED(upgrade_price_text))
        .field(ENGINE_NAMED(upgrade_btn))
        .field(ENGINE_NAMED(not_enough_coinobj))
        .field(ENGINE_NAMED(bar_image))
        .field(ENGINE_NAMED(upgrade_prices))
        .field(ENGINE_NAMED(weapon_name))
        .field(ENGINE_NAMED(next_invent_no))
        .operation(ENGINE_NAMED(upgrade_pressed))
        .operation(ENGINE_NAMED(fill_bar))
        .operation(ENGINE_NAMED(set_player_prefs))
        .operation(ENGINE_NAMED(show_total_coins))
        .sends(ui_sounds::play_upgrade_sound, engine::to_main_camera)
        .sends(panel_return::set_prev_panel, ENGINE_NAMED(not_enough_coinobj));
}

void inventory::created() {
    set_player_prefs();
}

void inventory::activated() {
    fill_bar();
}

// The save key depends on weapon_number and inventory_name, so both must be set before this runs.
// A level already stored is kept.
void inventory::set_player_prefs() {
    const auto level = saved_level();
    weapon_name = std::string(level.key());
    level.write_when_absent(world().prefs(), initial_value);
}

saved::Composed<int> inventory::saved_level() const {
    return saved::weapon_upgrade(weapon_number, inventory_name);
}

// next_invent_no ends as the level on offer, or as the current level once the row is finished:
// with final_value 3, level 2 gives 3 and level 3 also gives 3.
void inventory::fill_bar() {
    const int level = saved_level().get(world().prefs());
    upgrade_levels::fill(bar_image, level);
    if (level < final_value) {
        show_next_price(level + 1);
    } else {
        show_finished();
        next_invent_no = level;
    }
}

void inventory::show_next_price(int level) {
    // A price table shorter than the row leaves the label empty, which buys nothing.
    const std::optional<int> price = upgrade_levels::price_of(upgrade_prices, level);
    if (upgrade_price_text) upgrade_price_text->text = price ? std::to_string(*price) : "";
    next_invent_no = level;
}

void inventory::show_finished() {
    if (upgrade_btn) upgrade_btn->set_active(false);
    if (upgrade_price_text) upgrade_price_text->text = translated_words(upgraded_text);
}

// The price is the row's table's, not read back from its label.
void inventory::upgrade_pressed() {
    const int level = saved_level().get(world().prefs());
    if (level >= final_value) return;
    const std::optional<int> price = upgrade_levels::price_of(upgrade_prices, level + 1);
    if (!price) return;
    if (shop::coins(world()) >= *price) {
        pay_and_raise(level + 1, *price);
        // Must follow pay_and_raise, since it draws the level found in the save.
        fill_bar();
        show_total_coins();
        shop::play_purchase_sound(*this, ui_sounds::play_upgrade_sound);
    } else if (not_enough_coinobj) {
        refuse_upgrade();
    }
}

// The new level and its price are one purchase in the save.
void inventory::pay_and_raise(int level, int price) {
    // Lives to the end of the function so that it spans both writes; a narrower scope would part
    // the level from its payment.
    engine::PreferenceStore::Transaction purchase(world().prefs());
    saved_level().set(world().prefs(), level);
    shop::set_coins(world(), shop::coins(world()) - price);
}

// The pop-up gives back the upgrade panel the row sits on, not whichever panel an earlier
// refusal named.
void inventory::refuse_upgrade() {
    // Walks up from the row's parent to the nearest object carrying weapons_upgrade, so the row
    // may sit at any depth inside its panel.
    for (engine::SceneObject* panel = object().parent(); panel; panel = panel->parent()) {
        if (panel->get<weapons_upgrade>()) {
            shop::refuse(*this, *not_enough_coinobj, *panel);
            return;
        }
    }
    // With no such panel above the row, the pop-up still opens, but no panel to return to is
    // named.
    not_enough_coinobj->set_active(true);
}

void inventory::show_total_coins() {
    show_values::refresh_all(world());
}
