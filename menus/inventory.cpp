#include "menus/inventory.h"

#include "engine/core/World.h"
#include "language/Language_Changer_Manager.h"
#include "menus/ShopCoins.h"
#include "menus/UpgradeLevels.h"
#include "menus/show_values.h"
#include "menus/weapons_upgrade.h"

ENGINE_DESCRIBE(inventory) {
    t.field("inventory_name", &inventory::inventory_name)
        .field("weapon_number", &inventory::weapon_number)
        .field("initial_value", &inventory::initial_value)
        .field("final_value", &inventory::final_value)
        .field("upgrade_price_text", &inventory::upgrade_price_text)
        .field("upgrade_btn", &inventory::upgrade_btn)
        .field("not_enough_coinobj", &inventory::not_enough_coinobj)
        .field("bar_image", &inventory::bar_image)
        .field("upgrade_prices", &inventory::upgrade_prices)
        .field("weapon_name", &inventory::weapon_name)
        .field("next_invent_no", &inventory::next_invent_no)
        .operation("upgrade_pressed", &inventory::upgrade_pressed)
        .operation("fill_bar", &inventory::fill_bar)
        .operation("set_player_prefs", &inventory::set_player_prefs)
        .operation("show_total_coins", &inventory::show_total_coins);
}

void inventory::created() {
    set_player_prefs();
}

void inventory::activated() {
    fill_bar();
}

void inventory::set_player_prefs() {
    weapon_name = upgrade_levels::key(weapon_number, inventory_name);
    upgrade_levels::write_when_absent(world(), weapon_name, initial_value);
}

void inventory::fill_bar() {
    const int level = world().prefs().get_int(weapon_name);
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

void inventory::upgrade_pressed() {
    const int coins = shop::coins(world());
    const std::optional<int> price = shop::price_on(upgrade_price_text);
    if (!price) return;
    if (coins >= *price) {
        world().prefs().set_int(weapon_name, next_invent_no);
        fill_bar();
        shop::set_coins(world(), coins - *price);
        show_total_coins();
        shop::play_purchase_sound(world(), "play_upgrade_sound");
    } else if (not_enough_coinobj) {
        refuse_upgrade();
    }
}

// The pop-up gives back the upgrade panel the row sits on, not whichever panel an earlier
// refusal named.
void inventory::refuse_upgrade() {
    for (engine::SceneObject* panel = object().parent(); panel; panel = panel->parent()) {
        if (panel->get<weapons_upgrade>()) {
            shop::refuse(*not_enough_coinobj, *panel);
            return;
        }
    }
    not_enough_coinobj->set_active(true);
}

void inventory::show_total_coins() {
    show_values::refresh_all(world());
}
