// The buttons of the end panels and their prompts: next mission, store, rating, sharing and
// the doubled reward.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/World.h"
#include "mission/GameManager.h"
#include "mission/InGameGUI.h"
#include "mission/InGameGUIWidgets.h"
#include "startup/GameManager1.h"
#include "startup/UiSound.h"

using hud::set_active;

namespace {

// The menus' partners (sharing, rating, coin displays, links) are reached by their reflected
// names, so a mission scene plays without them.
std::vector<engine::Component*> components_named(engine::World& world, std::string_view type) {
    return world.find_components_named(type, engine::Search::include_inactive);
}

void call_on_first(engine::World& world, std::string_view type, std::string_view operation) {
    const auto found = components_named(world, type);
    if (!found.empty()) engine::call_operation(*found.front(), operation);
}

void open_link(engine::World& world, std::string_view link_field) {
    const engine::TypeInfo* links = engine::TypeRegistry::instance().find("links");
    const engine::FieldInfo* field = links ? links->find_field(link_field) : nullptr;
    if (!field || !field->is_static) return;
    const auto address = field->read(nullptr).as_string();
    if (address && !address->empty()) world.open_address(*address);
}

}  // namespace

void InGameGUI::success_effect_completed() {
    if (GameManager::level_no > 3) oprn_rate_check();
}

void InGameGUI::oprn_rate_check() {
    const int answer = world().prefs().get_int("yes_no_rate_us");
    if (answer == -1) {
        set_active(want_to_rate, true);
    } else if (answer == 1) {
        check_is_heyzap_avail();
    }
}

void InGameGUI::yes_or_no(int temp) {
    if (temp == 0) {
        set_active(want_to_rate, false);
        world().prefs().set_int("yes_no_rate_us", 0);
        call_on_first(world(), "rate_us_check", "Do_Rate_Us_Things");
    } else if (temp == 1) {
        set_active(want_to_rate, false);
        world().prefs().set_int("yes_no_rate_us", 1);
        check_is_heyzap_avail();
    }
    click();
}

void InGameGUI::check_is_heyzap_avail() {
    const int rated = world().prefs().get_int("rate_us_pressed", 0);
    const int level = GameManager::level_no;
    if (rated == 0 && level == 1) {
        set_active(rate_us_panel, true);
    } else if (rated != 0 || level % 3 != 0) {
        set_active(rate_us_panel, false);
        set_active(share_us_panel, false);
    } else {
        set_active(rate_us_panel, true);
    }
}

void InGameGUI::share_game() {
    world().prefs().set_int("share_us_propmt", 1);
    call_on_first(world(), "Share", "share_game");
    share_add_coins();
    set_active(share_us_panel, false);
    set_active(share_added_coins, true);
    click();
}

void InGameGUI::share_add_coins() {
    auto& prefs = world().prefs();
    prefs.set_int("total_coins", prefs.get_int("total_coins") + 100);
    total_coins += 100;
    hud::show_text(game_end_total_coins, std::to_string(total_coins));
    click();
}

void InGameGUI::simple_share() {
    call_on_first(world(), "Share", "share_game");
    click();
}

void InGameGUI::share_close_btn() {
    set_active(share_us_panel, false);
    click();
}

void InGameGUI::ok_pressed_share_added_coins() {
    set_active(share_us_panel, false);
    set_active(share_added_coins, false);
    click();
}

void InGameGUI::ok_pressed_doubled() {
    set_active(doubled_panel, false);
    click();
}

void InGameGUI::next_button_pressed() {
    world().clock().set_time_scale(1.0f);
    level_no += 1;
    GameManager::level_no = level_no;
    set_active(loading_obj, true);
    GameManager1::make_weapon_selection = true;
    if (loading_obj) {
        loading_obj->send_message("start_loading", "main_menu",
                                  engine::Delivery::receiver_required);
    }
    click();
}

void InGameGUI::buy_button_pressed() {
    set_active(store_panel, true);
    if (store_panel) {
        store_panel->send_message("set_prev_panel", level_fail_panel.get(),
                                  engine::Delivery::receiver_required);
    }
    set_active(level_fail_panel, false);
    play_ui_sound(world(), "play_click_sound", engine::Delivery::optional);
}

void InGameGUI::coins_add_pressed() {
    set_active(not_enough_panel, true);
}

void InGameGUI::close_reward_panel() {
    set_active(reward_panel, false);
    if (not_enough_panel && not_enough_panel->active_in_hierarchy()) {
        not_enough_panel->set_active(false);
    }
    set_active(store_panel, true);
    play_ui_sound(world(), "Click", engine::Delivery::receiver_required);
    for (engine::Component* display : components_named(world(), "show_values")) {
        engine::call_operation(*display, "show");
    }
}

void InGameGUI::rate_us_pressed() {
    open_link(world(), "rate_us_link");
    world().prefs().set_int("rate_us_pressed", 1);
    click();
}

void InGameGUI::open_more_games() {
    open_link(world(), "more_games_link1");
}

void InGameGUI::GiftOkPressed(engine::SceneObject* PrObj) {
    if (PrObj) PrObj->set_active(false);
    IsGiftShown = false;
    click();
}
