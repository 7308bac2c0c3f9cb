/*
 * Builds the weapon shop as two hidden panels on one canvas: a selection panel with a page for
 * each weapon and an upgrade panel with a matching set of pages. The code here creates widgets and
 * wires them; the clicks are handled by the components it attaches, which find their targets
 * through the pointers set here. Weapons are numbered from 1, and the page lists keep an empty
 * entry at index 0 so that a weapon's number is also its index. The selection panel has to exist
 * before the upgrade panel can point back to it, and the link the other way is made last.
 */
#include "scenes/main_menu/WeaponShopPanels.h"

#include <string>

#include "ads/test.h"
#include "audio/play_fx.h"
#include "contracts/SavedGame.h"
#include "engine/ui/Widgets.h"
#include "menus/ShopPrices.h"
#include "menus/bar_fill.h"
#include "menus/clip_size_controller.h"
#include "menus/guns.h"
#include "menus/inventory.h"
#include "menus/reward_coins.h"
#include "menus/weapon_selection.h"
#include "menus/weapons_upgrade.h"
#include "scenes/common/ShopWidgets.h"
#include "scenes/common/UiKit.h"

namespace {

using engine::SceneObject;

// A page reads from the top: the weapon's name, its model on show (the band from 40 to 150 is
// kept clear for it), then whether it is owned or its price, and what can be done with it.
constexpr float status_line = 15.0f;

// The shop's own names for its weapons, by number.
constexpr const char* weapon_names[] = {"RANGER RIFLE", "HORNET SMG", "WOLF CARBINE",
                                        "BULLDOG SHOTGUN"};

// Weapon 1 maps to index 0, "RANGER RIFLE". The cast to an unsigned type turns weapon 0 into a
// huge index, so one comparison covers numbers that are too low as well as too high: 0 gives
// "WEAPON 0" and 5 gives "WEAPON 5".
std::string weapon_name(int weapon) {
    const auto index = static_cast<std::size_t>(weapon - 1);
    return index < std::size(weapon_names) ? weapon_names[index]
                                           : "WEAPON " + std::to_string(weapon);
}

// The panel is switched off once its title and coin display are in place, but the returned
// reference stays usable, so callers go on adding pages and buttons to it while it is hidden.
SceneObject& hidden_panel(SceneObject& canvas, std::string name, std::string title) {
    SceneObject& panel = ui_kit::panel(canvas, std::move(name), {0.05f, 0.07f, 0.06f, 1});
    ui_kit::text(panel, "title", std::move(title), {0, 300}, {600, 60}, 48);
    shop_widgets::display(panel, "coins", value_type::coins, {480, 300});
    panel.set_active(false);
    return panel;
}

// A read-only bar of one of the weapon's upgrade levels, as the owned face shows them.
void level_bar(SceneObject& face, const ShopPrices& prices, std::string_view statistic,
               const char* label, int weapon, float y) {
    ui_kit::text(face, std::string(statistic) + "_label", label, {-230, y}, {160, 30}, 24);
    ui_kit::image(face, std::string(statistic) + "_bar_back", {0, y}, {240, 16},
                  {0.2f, 0.2f, 0.2f, 1});
    // The component gets a child object of its own, named after the statistic, so that several
    // bars can share one face without their parts being mixed up.
    auto& bar = face.add_child(std::string(statistic) + "_level").add<bar_fill>();
    bar.inventory_name = statistic;
    bar.weapon_number = weapon;
    // With no row for the statistic, the bar keeps the range its component starts with.
    if (const UpgradeRow* table = prices.upgrade(std::string(statistic))) {
        bar.initial_value = table->initial_value;
        bar.final_value = table->final_value;
    }
    // The fill has the same place and size as the backing and is created after it, so it lies on
    // top.
    bar.bar_image = &ui_kit::image(bar.object(), "bar", {0, y}, {240, 16}, {0.3f, 0.8f, 0.3f, 1});
}

// The clip size as a row of blips, with the price of the next clip upgrade and a button to the
// weapon's upgrade page.
void clip_blips(SceneObject& face, const ShopPrices& prices, weapon_selection& shop, int weapon,
                float y) {
    ui_kit::text(face, "clipsize_label", "CLIP", {-230, y}, {160, 30}, 24);
    auto& clip = face.add_child("clipsize_level").add<clip_size_controller>();
    clip.weapon_number = weapon;
    // The same row feeds the CLIP line of the upgrade page, so both places work from one range and
    // one list of prices. Without a row the component's own defaults stand, and the loop below
    // counts to that final value.
    if (const UpgradeRow* table = prices.upgrade(std::string(saved::statistic::clipsize))) {
        clip.initial_value = table->initial_value;
        clip.final_value = table->final_value;
        clip.upgrade_prices = table->prices;
    }
    // Index 0 stays empty so that the blip of level n is blips[n].
    clip.blips.assign(1, nullptr);
    // Level 1 is centred at x = -110, level 2 at -60 and level 3 at -10: a step of 50 with blips
    // 40 wide leaves a gap of 10. One blip is made for each level up to final_value, so
    // final_value has to be set before this loop.
    for (int level = 1; level <= clip.final_value; ++level) {
        clip.blips.push_back(&ui_kit::image(clip.object(), "blip_" + std::to_string(level),
                                            {-110.0f + 50.0f * static_cast<float>(level - 1), y},
                                            {40, 16}, {0.9f, 0.8f, 0.3f, 1})
                                  .object());
    }
    clip.upgrade_price_text = &ui_kit::readout(clip.object(), "price", "", {190, y}, {100, 30}, 24);
    shop_widgets::coin_by(*clip.upgrade_price_text, 50);
    // This button and the larger UPGRADE button of the owned face call the same handler with the
    // same weapon number. The component keeps the button's object as well as the price text, so
    // both must live as long as it does.
    clip.upgrade_btn =
        &ui_kit::button(clip.object(), "clip_upgrade_button", "+", {270, y}, {50, 40}, shop,
                        &weapon_selection::upgrade_btn_pressed, weapon)
             .object();
}

// The owned face: the weapon's levels, its upgrade page and the start of the mission with it.
// Only an owned weapon can be taken into a mission, so PLAY lives here and nowhere else.
SceneObject& owned_face(SceneObject& page, const ShopPrices& prices, weapon_selection& shop,
                        SceneObject& sound_player, int weapon) {
    SceneObject& owned = page.add_child("unlocked");
    ui_kit::text(owned, "owned", "OWNED", {0, status_line}, {300, 40}, 32);
    level_bar(owned, prices, saved::statistic::damage, "DAMAGE", weapon, -25);
    clip_blips(owned, prices, shop, weapon, -60);
    level_bar(owned, prices, saved::statistic::zoom, "ZOOM", weapon, -95);
    ui_kit::button(owned, "upgrade_button", "UPGRADE", {0, -155}, {260, 80}, shop,
                   &weapon_selection::upgrade_btn_pressed, weapon);
    engine::Button& play = ui_kit::button(owned, "play_button", "PLAY", {220, -270}, {240, 80},
                                          shop, &weapon_selection::next_pressed);
    // The equip sound is bound to the click that also runs next_pressed. If the sound player has
    // no play_fx, this binding is left out and PLAY is still built.
    if (auto* sounds = sound_player.get<play_fx>()) {
        play.on_click.bind(*sounds, &play_fx::play_equip_sound);
    }
    return owned;
}

// Builds both faces of a weapon's page and hands them to its guns component as locked_obj and
// unlocked_obj. Neither face is hidden here: which one shows is not settled by this function. The
// page hangs under the object that holds the shop component, so it is hidden along with the
// selection panel.
SceneObject& weapon_page(weapon_selection& shop, const ShopPrices& prices,
                         SceneObject& sound_player, int weapon) {
    const std::string number = std::to_string(weapon);
    SceneObject& page = shop.object().add_child("weapon_page_" + number);
    auto& gun = page.add<guns>();
    gun.this_weapon_no = weapon;
    gun.weapon_string = weapon_name(weapon);
    ui_kit::text(page, "weapon_name", gun.weapon_string, {0, 200}, {600, 60}, 44);

    SceneObject& locked = page.add_child("locked");
    // A weapon without a price in the table shows 0.
    const int price = prices.weapon_price(weapon).value_or(0);
    engine::Text& price_text =
        ui_kit::readout(locked, "price", std::to_string(price), {0, status_line}, {300, 50}, 40);
    shop_widgets::coin_by(price_text, 75);
    // The buy handler receives a reference to the price text, not a number, so the text must be
    // created before the button.
    ui_kit::button(locked, "buy_button", "BUY", {0, -80}, {260, 80}, shop,
                   &weapon_selection::buy_weapon, engine::Ref<engine::Text>(&price_text));
    gun.locked_obj = &locked;
    gun.unlocked_obj = &owned_face(page, prices, shop, sound_player, weapon);
    return page;
}

// Each row carries its own inventory component, and its button calls that component directly. A
// row is therefore complete in itself: statistic, weapon number, price list, bar and button belong
// together, and a further statistic needs just one more call.
void upgrade_row(SceneObject& page, const ShopPrices& prices, std::string_view statistic,
                 const char* label, int weapon, float y, SceneObject& not_enough) {
    SceneObject& row = page.add_child(std::string(statistic) + "_row");
    auto& upgrade = row.add<inventory>();
    upgrade.inventory_name = statistic;
    upgrade.weapon_number = weapon;
    if (const UpgradeRow* table = prices.upgrade(std::string(statistic))) {
        upgrade.initial_value = table->initial_value;
        upgrade.final_value = table->final_value;
        upgrade.upgrade_prices = table->prices;
    }
    // The rows share one pop-up, passed in by the caller, so it has to outlive them.
    upgrade.not_enough_coinobj = &not_enough;
    ui_kit::text(row, "label", label, {-380, y}, {220, 40});
    ui_kit::image(row, "bar_back", {-80, y}, {300, 20}, {0.2f, 0.2f, 0.2f, 1});
    upgrade.bar_image = &ui_kit::image(row, "bar", {-80, y}, {300, 20}, {0.3f, 0.8f, 0.3f, 1});
    upgrade.upgrade_price_text = &ui_kit::readout(row, "price", "", {160, y}, {160, 40});
    shop_widgets::coin_by(*upgrade.upgrade_price_text, 60);
    upgrade.upgrade_btn = &ui_kit::button(row, "upgrade_button", "UPGRADE", {380, y}, {200, 60},
                                          upgrade, &inventory::upgrade_pressed)
                               .object();
}

}  // namespace

// The pop-up's behaviour sits on the panel itself, so its OK button acts on the copy it belongs
// to. The name can be chosen because a scene may want its own copy, as the mission's store does.
engine::SceneObject& not_enough_coins_panel(engine::SceneObject& canvas, std::string name) {
    engine::SceneObject& panel =
        ui_kit::panel(canvas, std::move(name), {0.02f, 0.03f, 0.05f, 0.9f});
    ui_kit::text(panel, "title", "Not enough coins", {0, 120}, {700, 60}, 44);
    auto& pop_up = panel.add<reward_coins>();
    ui_kit::button(panel, "ok_button", "OK", {0, -100}, {260, 90}, pop_up,
                   &reward_coins::ok_pressed);
    panel.set_active(false);
    return panel;
}

// The links are references to panels built beforehand; their addresses are kept in the components,
// so those objects must outlive the shop. The result points to the two panels, which the canvas
// holds.
WeaponShopPanels build_weapon_shop(SceneObject& canvas, const ShopPrices& prices,
                                   const WeaponShopLinks& links, int weapons) {
    SceneObject& selection = hidden_panel(canvas, "Weapon_Selection", "WEAPONS");
    auto& shop = selection.add<weapon_selection>();
    shop.total_weapons = weapons;
    shop.loading_panel = &links.loading_panel;
    shop.not_enough_coinobj = &links.not_enough_panel;
    shop.back_panel = &links.back_panel;
    // Both lists start with an empty entry, so for four weapons they end with five entries and
    // weapon 4 is at index 4.
    shop.guns.assign(1, nullptr);
    shop.guns_activated_blip.assign(1, nullptr);
    for (int weapon = 1; weapon <= weapons; ++weapon) {
        shop.guns.push_back(&weapon_page(shop, prices, links.sound_player, weapon));
        // A dim dot for every page, under the bright one of the page on show.
        const glm::vec2 dot{-60.0f + 40.0f * static_cast<float>(weapon - 1), -212};
        // Four weapons put the dots at x = -60, -20, 20 and 60, centred under the page. Start and
        // step are fixed, so another number of weapons shifts the row off centre.
        ui_kit::image(selection, "page_dot_" + std::to_string(weapon), dot, {20, 20},
                      {1, 1, 1, 0.3f});
        shop.guns_activated_blip.push_back(&ui_kit::image(selection,
                                                          "blip_" + std::to_string(weapon), dot,
                                                          {20, 20}, {1, 0.8f, 0.2f, 1})
                                                .object());
    }
    ui_kit::button(selection, "prev_button", "<", {-460, 0}, {90, 120}, shop,
                   &weapon_selection::prev_weapon_btn_click);
    // This click names its method in a string and passes the panel, where its neighbours pass a
    // component and a member pointer. The compiler does not check the string, so a rename has to
    // be carried over here by hand.
    ui_kit::button(selection, "next_button", ">", {460, 0}, {90, 120}, selection,
                   "next_weapon_btn_click");
    ui_kit::button(selection, "back_button", "BACK", {-220, -270}, {240, 80}, shop,
                   &weapon_selection::back_pressed);

    SceneObject& upgrade = hidden_panel(canvas, "Weapon_Upgrade_panel", "UPGRADES");
    auto& upgrades = upgrade.add<weapons_upgrade>();
    upgrades.weapons_selection_panel = &selection;
    // The upgrade pages follow the same numbering as the selection pages, with an empty entry
    // first, so one weapon number picks the matching page in both panels.
    upgrades.guns.assign(1, nullptr);
    for (int weapon = 1; weapon <= weapons; ++weapon) {
        SceneObject& page = upgrade.add_child("upgrade_page_" + std::to_string(weapon));
        upgrade_row(page, prices, saved::statistic::damage, "DAMAGE", weapon, 120,
                    links.not_enough_panel);
        upgrade_row(page, prices, saved::statistic::clipsize, "CLIP", weapon, 20,
                    links.not_enough_panel);
        upgrade_row(page, prices, saved::statistic::zoom, "ZOOM", weapon, -80,
                    links.not_enough_panel);
        page.add<test>().zoom_level_text =
            &ui_kit::readout(page, "zoom_level_text", "10X", {0, -180}, {200, 40});
        upgrades.guns.push_back(&page);
    }
    ui_kit::button(upgrade, "back_button", "BACK", {0, -270}, {240, 80}, upgrades,
                   &weapons_upgrade::back_pressed);
    // Closes the circle between the two panels: the upgrade component already knows the selection
    // panel, and the selection can be told of the upgrade panel only now that it exists.
    shop.upgrade_panel = &upgrade;
    return {&selection, &upgrade};
}
