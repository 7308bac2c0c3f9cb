// The buttons of the end panels and their prompts: next mission, store, rating, sharing and
// the doubled reward.
#include <string>

#include "engine/core/World.h"
#include "mission/GameManager.h"
#include "mission/InGameGUI.h"
#include "mission/InGameGUIWidgets.h"
#include "mission/PromptPartners.h"
#include "startup/CounterDisplays.h"
#include "startup/GameManager1.h"
#include "startup/LinkTable.h"
#include "startup/PanelReturn.h"
#include "startup/SavedGame.h"
#include "startup/SceneNames.h"
#include "startup/UiSound.h"
#include "startup/loading_text.h"

using engine::set_active;

namespace {

// The menus' sharing and rating components, in any open scene; a mission scene plays without
// them.
template <class Partner>
void on_first(engine::World& world, void (Partner::*call)()) {
    // Inactive objects are searched too, so a partner on a hidden panel is still found. With no
    // partner the call is skipped.
    if (Partner* partner = world.find_component<Partner>(engine::Search::include_inactive)) {
        (partner->*call)();
    }
}

void open_link(engine::World& world, const std::string& address) {
    if (!address.empty()) world.open_address(address);
}

}  // namespace

void InGameGUI::success_effect_completed() {
    if (GameManager::level_no > 3) oprn_rate_check();
}

// An answer of -1 brings up the question, 1 moves on to the rating check, and 0 shows nothing.
void InGameGUI::oprn_rate_check() {
    const int answer = saved::yes_no_rate_us.get(world().prefs());
    if (answer == -1) {
        set_active(want_to_rate, true);
    } else if (answer == 1) {
        check_is_heyzap_avail();
    }
}

// Either answer is saved, so oprn_rate_check does not ask again. A value other than 0 or 1 only
// plays the click and leaves the question open.
void InGameGUI::yes_or_no(int temp) {
    if (temp == 0) {
        set_active(want_to_rate, false);
        saved::yes_no_rate_us.set(world().prefs(), 0);
        on_first(world(), &RateButton::Do_Rate_Us_Things);
    } else if (temp == 1) {
        set_active(want_to_rate, false);
        saved::yes_no_rate_us.set(world().prefs(), 1);
        check_is_heyzap_avail();
    }
    click();
}

// Decides from the saved rating flag and the current level. An unrated player sees the rating
// panel on level 1 and on multiples of 3: level 6 shows it, level 7 hides it. Once the flag is
// set, both the rating and sharing panels are hidden.
void InGameGUI::check_is_heyzap_avail() {
    const int rated = saved::rate_us_pressed.get(world().prefs());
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
    saved::share_us_propmt.set(world().prefs(), 1);
    on_first(world(), &ShareSheet::share_game);
    share_add_coins();
    set_active(share_us_panel, false);
    set_active(share_added_coins, true);
    click();
}

void InGameGUI::share_add_coins() {
    auto& prefs = world().prefs();
    // The bonus goes to the saved purse and to the mission's displayed total, which are separate
    // sums: a purse of 500 and a total of 80 become 600 and 180.
    saved::total_coins.set(prefs, saved::total_coins.get(prefs) + 100);
    total_coins += 100;
    hud::show_text(game_end_total_coins, std::to_string(total_coins));
    click();
}

void InGameGUI::simple_share() {
    on_first(world(), &ShareSheet::share_game);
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

// Moves on by way of the main menu, not straight into the next mission.
void InGameGUI::next_button_pressed() {
    world().clock().set_time_scale(1.0f);
    level_no += 1;
    // The static carries the new level across the scene change, since the HUD's own copy goes away
    // with its scene.
    GameManager::level_no = level_no;
    set_active(loading_obj, true);
    // Set before the load is requested, so the flag is already in place when the menu scene
    // starts.
    GameManager1::make_weapon_selection = true;
    send(loading_obj.get(), loading_screen::start_loading, scene_names::main_menu,
         engine::Delivery::receiver_required);
    click();
}

void InGameGUI::buy_button_pressed() {
    set_active(store_panel, true);
    // Names the fail panel as the one the store was opened from; open_store_over_play names the
    // play panel instead.
    send(store_panel.get(), panel_return::set_prev_panel, level_fail_panel.get(),
         engine::Delivery::receiver_required);
    set_active(level_fail_panel, false);
    play_ui_sound(*this, ui_sounds::play_click_sound, engine::Delivery::optional);
}

void InGameGUI::coins_add_pressed() {
    set_active(not_enough_panel, true);
}

// Closes the reward panel together with any "not enough" prompt still showing, and lands the
// player in the store.
void InGameGUI::close_reward_panel() {
    set_active(reward_panel, false);
    if (not_enough_panel && not_enough_panel->active_in_hierarchy()) {
        not_enough_panel->set_active(false);
    }
    set_active(store_panel, true);
    play_ui_sound(*this, ui_sounds::Click, engine::Delivery::receiver_required);
    // Inactive displays are included, so counters on panels that are hidden now are also
    // refreshed.
    refresh_counter_displays(world(), engine::Search::include_inactive);
}

void InGameGUI::rate_us_pressed() {
    open_link(world(), LinkTable::rate_us_link);
    // check_is_heyzap_avail reads this flag and stops offering the rating panel once it is set.
    saved::rate_us_pressed.set(world().prefs(), 1);
    click();
}

void InGameGUI::open_more_games() {
    open_link(world(), LinkTable::more_games_link1);
}

// The caller passes the gift or armour panel to close. The shared flag that show_reward_panel
// raised is cleared even when no panel is given, so whatever waits on it is not held up.
void InGameGUI::GiftOkPressed(engine::SceneObject* PrObj) {
    if (PrObj) PrObj->set_active(false);
    IsGiftShown = false;
    click();
}
