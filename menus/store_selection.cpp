/*
 * Runs the coin store in the menu and inside a mission. The flag is_game_play, set in started from
 * the presence of a player object, decides whether time stops, where the play button leads and
 * whether the mission's item controller is updated. A purchase pays through pay_for, saves the
 * goods and then calls get_count_of_items, which reloads the cached counts and refreshes the
 * displays. The next purchase adds to those cached counts, so the reload has to follow each
 * change.
 */
#include "menus/store_selection.h"

#include "ads/BannerManager.h"
#include "engine/core/Activation.h"
#include "engine/core/World.h"
#include "language/Language_Changer_Manager.h"
#include "menus/ShopCoins.h"
#include "menus/purchase_meta.h"
#include "menus/show_values.h"
#include "mission/ArmourVest.h"
#include "mission/GameManager.h"
#include "mission/store_item_controller.h"
#include "startup/GameTags.h"
#include "startup/PanelReturn.h"
#include "startup/SavedGame.h"
#include "startup/SceneNames.h"
#include "startup/UiSound.h"
#include "startup/loading_text.h"

ENGINE_DESCRIBE(store_selection) {
    t.field(ENGINE_NAMED(loading_panel))
        .field(ENGINE_NAMED(is_game_play))
        .field(ENGINE_NAMED(total_coins))
        .field(ENGINE_NAMED(total_medi_pack))
        .field(ENGINE_NAMED(total_air_strike_pack))
        .field(ENGINE_NAMED(highlight_btn))
        .field(ENGINE_NAMED(active_panel))
        .field(ENGINE_NAMED(highlight_panel))
        .field(ENGINE_NAMED(prev_panel))
        .field(ENGINE_NAMED(prev_panel_for_header))
        .field(ENGINE_NAMED(active_panel_no))
        .field(ENGINE_NAMED(armour_status))
        .receives(panel_return::set_prev_panel, &store_selection::set_prev_panel)
        .operation(ENGINE_NAMED(prev_panel_rec))
        .operation(ENGINE_NAMED(panel_active_click))
        .operation(ENGINE_NAMED(button_active_click))
        .operation(ENGINE_NAMED(buy_medic_pack))
        .operation(ENGINE_NAMED(buy_air_strike_pack))
        .operation(ENGINE_NAMED(buy_armour_pack))
        .operation(ENGINE_NAMED(play_btn_pressed))
        .operation(ENGINE_NAMED(back_pressed))
        .operation(ENGINE_NAMED(get_count_of_items))
        .sends(ui_sounds::Click, engine::to_main_camera)
        .sends(ui_sounds::play_buy_sound, engine::to_main_camera)
        .sends(loading_screen::start_loading, ENGINE_NAMED(loading_panel))
        .sends(loading_screen::start_loading_loaded, ENGINE_NAMED(loading_panel));
}

namespace {

using ObjectList = std::vector<engine::Ref<engine::SceneObject>>;

// Shows element `shown` of the list and hides every other one.
void show_only(const ObjectList& objects, int shown) {
    // An index outside the list hides all its objects. Empty entries are skipped but still take up
    // a number, so the three lists stay matched by position.
    for (std::size_t index = 0; index < objects.size(); ++index) {
        if (objects[index]) objects[index]->set_active(static_cast<int>(index) == shown);
    }
}

using engine::set_active;

}  // namespace

void store_selection::activated() {
    show_opening_tab();
    // Relies on the flag as it was last set; started therefore pauses again itself once it has
    // looked for the player.
    if (is_game_play) pause_mission();
    get_count_of_items();
}

void store_selection::started() {
    show_opening_tab();
    is_game_play = world().find_with_tag(tags::Player) != nullptr;
    get_count_of_items();
    if (is_game_play) pause_mission();
}

void store_selection::deactivated() {
    // Sets full speed without asking how the store was closed, so a mission stopped by
    // pause_mission runs on after the play button as well as after the back button.
    world().clock().set_time_scale(1.0f);
}

void store_selection::show_opening_tab() {
    show_only(highlight_btn, active_panel_no);
    show_only(active_panel, active_panel_no);
    show_only(highlight_panel, active_panel_no);
}

void store_selection::pause_mission() {
    world().clock().set_time_scale(0.0f);
}

void store_selection::set_prev_panel(engine::SceneObject* panel) {
    prev_panel = panel;
}

void store_selection::prev_panel_rec(engine::SceneObject* panel) {
    prev_panel_for_header = panel;
}

// Turns the tab button and its panel together but leaves highlight_panel alone; that list is
// switched by button_active_click.
void store_selection::panel_active_click(int no) {
    show_only(highlight_btn, no);
    show_only(active_panel, no);
    shop::click(*this);
}

void store_selection::button_active_click(int no) {
    show_only(highlight_panel, no);
    shop::click(*this);
}

// Takes the price and the pack size from the purchase_meta on the clicked object, and also returns
// false when there is none. A balance equal to the price is enough: 380 coins buy a pack at 380
// and leave 0. On false the saved coins and items_in_pack are untouched.
bool store_selection::pay_for(const engine::SceneObject* obj_clicked, int& items_in_pack) {
    // The balance is read now, not taken from the cache: coins may have arrived while the
    // store was open, and writing back a stale balance would lose them.
    const int coins = shop::coins(world());
    // The cache takes the fresh balance even if the purchase then fails.
    total_coins = coins;
    const purchase_meta* tag = obj_clicked ? obj_clicked->get<purchase_meta>() : nullptr;
    if (!tag || coins < tag->price) return false;
    total_coins = coins - tag->price;
    shop::set_coins(world(), total_coins);
    items_in_pack = tag->number_of_items;
    return true;
}

void store_selection::buy_pack(engine::SceneObject* obj_clicked, const saved::Fixed<int>& count,
                               int count_held) {
    int items_in_pack = 0;
    if (pay_for(obj_clicked, items_in_pack)) {
        // Three held and a pack of five are saved as 8. The held count is the cached one, so the
        // reload on the next line is what lets a second purchase start from 8.
        count.set(world().prefs(), count_held + items_in_pack);
        get_count_of_items();
        shop::play_purchase_sound(*this, ui_sounds::play_buy_sound);
    }
    shop::click(*this);
}

void store_selection::buy_medic_pack(engine::SceneObject* obj_clicked) {
    buy_pack(obj_clicked, saved::medic_pack_count, total_medi_pack);
}

void store_selection::buy_air_strike_pack(engine::SceneObject* obj_clicked) {
    buy_pack(obj_clicked, saved::air_strike_count, total_air_strike_pack);
}

// One vest protects in every mission, so a second one would be paid for and give nothing.
void store_selection::buy_armour_pack(engine::SceneObject* obj_clicked) {
    int items_in_pack = 0;
    // The vest is checked first because pay_for has already spent the coins by the time it returns
    // true.
    if (!armour_equipped() && pay_for(obj_clicked, items_in_pack)) {
        saved::armour_selected.set(world().prefs(), 0);
        saved::armour_equipped.set(world().prefs(), 1);
        get_count_of_items();
        shop::play_purchase_sound(*this, ui_sounds::play_buy_sound);
    }
    shop::click(*this);
}

bool store_selection::armour_equipped() const {
    return ArmourVest::is_equipped(world());
}

// A scene without a GameManager counts as undecided, so the play button then resumes instead of
// loading.
bool store_selection::mission_is_decided() const {
    const GameManager* manager = world().find_component<GameManager>();
    return manager && manager->game_end_called;
}

void store_selection::play_btn_pressed() {
    if (!is_game_play) {
        leave_store_for_loading();
    } else if (mission_is_decided()) {
        leave_store_for_loading();
    } else {
        // An undecided mission goes on where it was: the earlier panel returns, and hiding the
        // store lets deactivated start the clock again.
        set_active(prev_panel, true);
        object().set_active(false);
        shop::click(*this);
    }
}

// From the menu the mission starts; inside a decided mission it starts again.
void store_selection::leave_store_for_loading() {
    object().set_active(false);
    // Shown before the message is sent, so the panel is already active when it is told to load.
    set_active(loading_panel, true);
    if (is_game_play) {
        // The restart message carries no scene name, while the one sent from the menu names the
        // mission scene.
        send(loading_panel.get(), loading_screen::start_loading_loaded,
             engine::Delivery::receiver_required);
    } else {
        send(loading_panel.get(), loading_screen::start_loading, scene_names::mission,
             engine::Delivery::receiver_required);
    }
    shop::click(*this);
}

void store_selection::back_pressed() {
    set_active(prev_panel, true);
    object().set_active(false);
    // Inside a mission the banner is hidden through the banner manager, whose banner calls do
    // nothing; the house banner stays as it is.
    if (is_game_play) {
        if (BannerManager* banners = BannerManager::Instance()) banners->Hide_Banner();
    }
    shop::click(*this);
}

// Call this after a change to the saved coins, packs or vest. The displays and the vest label are
// refreshed from the save, not from values passed in, so the write has to come first.
void store_selection::get_count_of_items() {
    const auto& prefs = world().prefs();
    total_coins = saved::total_coins.get(prefs);
    total_medi_pack = saved::medic_pack_count.get(prefs);
    total_air_strike_pack = saved::air_strike_count.get(prefs);
    show_values::refresh_all(world());
    if (armour_status)
        armour_status->text = armour_equipped() ? translated_words(equipped_text) : "";
    // The item controller is looked up by tag, and just inside a mission; a missing object or
    // component is passed over.
    if (!is_game_play) return;
    if (engine::SceneObject* holder = world().find_with_tag(tags::store_item_controller)) {
        if (auto* consumables = holder->get<store_item_controller>()) {
            consumables->calculate_variable_values();
        }
    }
}
