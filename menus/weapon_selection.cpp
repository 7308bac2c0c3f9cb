/*
 * Pages through the weapons, sells them and hands the chosen one to the mission. The guns list is
 * indexed by weapon number, and page 0 carries no weapon, so numbers run from 1 to the last index.
 * The page on screen is current_weapon, while game_data holds the selected weapon. Activation
 * first reads the selection from that record to show its page, then writes the number back with
 * the saved statistics.
 */
#include "menus/weapon_selection.h"

#include <string>

#include "contracts/PanelReturn.h"
#include "contracts/SavedGame.h"
#include "contracts/SceneNames.h"
#include "contracts/UiSound.h"
#include "engine/core/World.h"
#include "engine/prefs/PreferenceStore.h"
#include "menus/ShopCoins.h"
#include "menus/ShopPrices.h"
#include "menus/guns.h"
#include "menus/show_values.h"
#include "mission/GameManager.h"
#include "startup/game_data.h"
#include "startup/loading_text.h"

bool weapon_selection::is_weapon_selection = false;

// The flag is static and outlives a single component, so the description registers this as its run
// reset.
void weapon_selection::reset_run() {
    is_weapon_selection = false;
}

ENGINE_DESCRIBE(weapon_selection) {
    t.field(ENGINE_NAMED(total_weapons))
        .field(ENGINE_NAMED(current_weapon))
        .field(ENGINE_NAMED(guns))
        .field(ENGINE_NAMED(guns_activated_blip))
        .field(ENGINE_NAMED(not_enough_coinobj))
        .field(ENGINE_NAMED(loading_panel))
        .field(ENGINE_NAMED(back_panel))
        .field(ENGINE_NAMED(upgrade_panel))
        .static_field(ENGINE_NAMED(is_weapon_selection))
        .operation("next_weapon_btn_click", &weapon_selection::paging_button)
        .operation(ENGINE_NAMED(prev_weapon_btn_click))
        .operation(ENGINE_NAMED(buy_weapon))
        .operation(ENGINE_NAMED(next_pressed))
        .operation(ENGINE_NAMED(back_pressed))
        .operation(ENGINE_NAMED(upgrade_btn_pressed))
        .operation(ENGINE_NAMED(activate_weapon))
        .operation(ENGINE_NAMED(set_game_data_values))
        .operation(ENGINE_NAMED(disable_all))
        .operation(ENGINE_NAMED(show_total_coins))
        .run_reset(&weapon_selection::reset_run)
        .sends(ui_sounds::Click, engine::to_main_camera)
        .sends(ui_sounds::play_buy_sound, engine::to_main_camera)
        .sends(loading_screen::start_loading, ENGINE_NAMED(loading_panel))
        .sends(panel_return::set_prev_panel, ENGINE_NAMED(not_enough_coinobj));
}

namespace {

// Ignores an index out of range and an empty entry, so guns and guns_activated_blip may differ in
// length.
void set_active_at(const std::vector<engine::Ref<engine::SceneObject>>& objects, int index,
                   bool active) {
    if (index < 0 || index >= static_cast<int>(objects.size())) return;
    if (const auto& object = objects[static_cast<std::size_t>(index)]) object->set_active(active);
}

}  // namespace

void weapon_selection::created() {
    // Five entries give 4, since page 0 is not a weapon. An empty list leaves the number as it
    // was.
    if (!guns.empty()) total_weapons = last_page();
}

void weapon_selection::activated() {
    show_total_coins();
    activate_weapon();
    set_game_data_values();
}

// Gives -1 for an empty list, so the loops that start at page 1 do not run.
int weapon_selection::last_page() const {
    return static_cast<int>(guns.size()) - 1;
}

void weapon_selection::show_page(int weapon, bool shown) {
    set_active_at(guns, weapon, shown);
    set_active_at(guns_activated_blip, weapon, shown);
}

void weapon_selection::turn_to(int weapon) {
    // The old page has to be hidden before current_weapon changes, because that field is what
    // tells which page is showing.
    show_page(current_weapon, false);
    current_weapon = weapon;
    show_page(current_weapon, true);
    shop::click(*this);
}

// Stands in the description under the name next_weapon_btn_click, which has two overloads: 0 pages
// forward by one and another number jumps to that page.
void weapon_selection::paging_button(int wep_no) {
    if (wep_no == 0) {
        next_weapon_btn_click();
    } else {
        next_weapon_btn_click(wep_no);
    }
}

void weapon_selection::next_weapon_btn_click() {
    const int next = current_weapon + 1;
    // With four weapons, page 4 leads to 5, which wraps to 1.
    turn_to(next > total_weapons ? 1 : next);
}

void weapon_selection::next_weapon_btn_click(int wep_no) {
    // Page 0 carries no weapon, so a number below 1 is as wrong as one past the last.
    turn_to(wep_no > total_weapons || wep_no < 1 ? 1 : wep_no);
}

void weapon_selection::prev_weapon_btn_click() {
    const int previous = current_weapon - 1;
    // With four weapons, page 1 leads to 0, which wraps to 4.
    turn_to(previous <= 0 ? total_weapons : previous);
}

// The price is the shop's own, not read back from the label the page shows.
void weapon_selection::buy_weapon(engine::Ref<engine::Text> /*coins_req*/) {
    const int coins = shop::coins(world());
    const std::optional<int> price = shop_prices(world()).weapon_price(current_weapon);
    // Exactly the price is enough. A weapon without a price is neither sold nor refused, and just
    // the click is heard.
    if (price && coins >= *price) {
        pay_and_own(*price);
        disable_all();
        activate_weapon();
        show_total_coins();
        shop::play_purchase_sound(*this, ui_sounds::play_buy_sound);
    } else if (price) {
        refuse_purchase();
    }
    shop::click(*this);
}

// The weapon, its selection and its price are one purchase in the save.
void weapon_selection::pay_and_own(int price) {
    // The transaction lasts until the function returns, so it must be opened before the first
    // write to cover them together.
    engine::PreferenceStore::Transaction purchase(world().prefs());
    saved::weapons_unlocked(current_weapon).set(world().prefs(), 1);
    if (game_data* record = game_data::Instance()) record->set_ist_weapon_no(current_weapon);
    shop::set_coins(world(), shop::coins(world()) - price);
}

void weapon_selection::refuse_purchase() {
    if (not_enough_coinobj) shop::refuse(*this, *not_enough_coinobj, object());
}

void weapon_selection::next_pressed() {
    // Paging changes current_weapon but not the record, so the record is filled here before the
    // mission loads.
    set_game_data_values();
    object().set_active(false);
    if (loading_panel) {
        loading_panel->set_active(true);
        send(loading_panel.get(), loading_screen::start_loading, scene_names::mission,
             engine::Delivery::receiver_required);
    }
    shop::click(*this);
}

void weapon_selection::back_pressed() {
    object().set_active(false);
    if (back_panel) back_panel->set_active(true);
    shop::click(*this);
}

void weapon_selection::upgrade_btn_pressed(int num) {
    // Stored before the upgrade panel is shown, so the number is in place when that panel becomes
    // active.
    GameManager::weapon_upgrade_no = num;
    object().set_active(false);
    if (upgrade_panel) upgrade_panel->set_active(true);
    shop::click(*this);
}

void weapon_selection::activate_weapon() {
    game_data* record = game_data::Instance();
    int selected = record ? record->get_ist_weapon_no() : 1;
    // With four weapons, a stored 7 falls back to 1, and so do 0 and negative numbers further
    // down. Without a record the selection is 1 from the start.
    if (selected > last_page()) {
        world().log().debug("guns number is wrongly selected");
        selected = 1;
    }
    if (selected <= 0) selected = 1;
    for (int page = 1; page <= last_page(); ++page) show_page(page, page == selected);
    current_weapon = selected;
}

void weapon_selection::set_game_data_values() {
    game_data* record = game_data::Instance();
    if (!record) return;
    // The number and its three statistics are written together so that the record describes one
    // weapon. After current_weapon changes, the record is out of step until this runs again.
    record->set_ist_weapon_no(current_weapon);
    const auto& prefs = world().prefs();
    record->ist_clip_size =
        saved::weapon_upgrade(current_weapon, saved::statistic::clipsize).get(prefs);
    record->ist_damage = saved::weapon_upgrade(current_weapon, saved::statistic::damage).get(prefs);
    record->zoom = saved::weapon_upgrade(current_weapon, saved::statistic::zoom).get(prefs);
}

void weapon_selection::disable_all() {
    // Hides the guns but not their blips; activate_weapon sets both afterwards.
    for (int page = 1; page <= last_page(); ++page) set_active_at(guns, page, false);
}

void weapon_selection::show_total_coins() {
    show_values::refresh_all(world());
}
