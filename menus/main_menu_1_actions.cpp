// The main menu's buttons that leave the panels: starting a mission, the mute toggles, the
// store, outside links, sharing and leaving the game.
#include <array>

#include "engine/core/Activation.h"
#include "engine/core/World.h"
#include "menus/LevelUnlockedHandler.h"
#include "menus/links.h"
#include "menus/main_menu_1.h"
#include "menus/sprite_switch.h"
#include "menus/store_selection.h"
#include "mission/GameManager.h"
#include "mission/PromptPartners.h"
#include "startup/GameManager1.h"
#include "startup/GameTags.h"
#include "startup/PanelReturn.h"
#include "startup/SavedGame.h"
#include "startup/SceneNames.h"
#include "startup/UiSound.h"
#include "startup/loading_text.h"

// Takes the level directly from the caller, while LevelButtonPressed() reads it from the button.
// Both copy it to the static GameManager::level_no before loading starts, so the mission's level
// is already set when start_loading is sent.
void main_menu_1::level_btn_pressed(int level_no_pressed) {
    level_no = level_no_pressed;
    Show_Banner(BANNERTYPE::LevelLoadBanner);
    GameManager::level_no = level_no_pressed;
    load_mission_scene();
    play_ui_sound(*this, ui_sounds::Click);
}

void main_menu_1::LevelButtonPressed(engine::SceneObject* PrButton) {
    const auto* handler = PrButton ? PrButton->get<LevelUnlockedHandler>() : nullptr;
    // A null button, or one without a LevelUnlockedHandler, is ignored completely: no level
    // change, no banner, no loading and no sound.
    if (!handler) return;
    level_no = handler->MyLevel;
    GameManager::level_no = handler->MyLevel;
    Show_Banner(BANNERTYPE::LevelLoadBanner);
    load_mission_scene();
    play_ui_sound(*this, ui_sounds::play_btn_pressed);
}

void main_menu_1::load_mission_scene() {
    engine::set_active(level_selection_panel, false);
    // The loading panel is turned on before the message goes out, so that it is active when
    // start_loading reaches it.
    engine::set_active(loading_panel, true);
    send(loading_panel.get(), loading_screen::start_loading, scene_names::mission,
         engine::Delivery::receiver_required);
}

void main_menu_1::LockButtonPressed() {
    play_ui_sound(*this, ui_sounds::LockButton);
}

// The new state goes to the field, the prefs and the GameManager1 flag before the button gets its
// message, so a sprite swap that reads any of them sees the new value.
void main_menu_1::music_clicked(engine::SceneObject* button_clicked) {
    play_ui_sound(*this, ui_sounds::Click);
    isMusicMute = !isMusicMute;
    saved::Music.set(world().prefs(), isMusicMute ? saved::muted : saved::not_muted);
    GameManager1::isMusicMute = isMusicMute;
    send(button_clicked, mute_button::sprite_swap, engine::Delivery::receiver_required);
}

// Muting asks for one click, after the flags have changed. Unmuting asks for two, one on each side
// of the change.
void main_menu_1::sound_clicked(engine::SceneObject* sound_btnClicked) {
    // Turning sound on clicks before as well as after, so the player hears it come back.
    if (isSoundMute) play_ui_sound(*this, ui_sounds::Click);
    isSoundMute = !isSoundMute;
    saved::Sound.set(world().prefs(), isSoundMute ? saved::muted : saved::not_muted);
    GameManager1::isSoundMute = isSoundMute;
    send(sound_btnClicked, mute_button::sprite_swap2, engine::Delivery::receiver_required);
    play_ui_sound(*this, ui_sounds::Click);
}

void main_menu_1::store_open(int i) {
    if (store_panel) {
        // The page number is set before the panel is activated, so code that runs on activation
        // can already read it.
        if (auto* store = store_panel->get<store_selection>()) store->active_panel_no = i;
    }
    engine::set_active(store_panel, true);
    // Runs after the store is activated, since it looks the store up by tag, and it also closes
    // the panels the store was opened from.
    tell_store_where_to_return();
    play_ui_sound(*this, ui_sounds::Click);
}

void main_menu_1::tell_store_where_to_return() {
    // The store goes back to the last of these that was open.
    const std::array<ObjectRef, 5> panels{main_menu_panel, setting_menu_panel,
                                          level_selection_panel, Weapon_Selection,
                                          Weapon_Upgrade_panel};
    // The order of the array matters. If the main menu and level selection are both open, the
    // store is told of the main menu first and level selection second. A panel nested under one
    // just closed is no longer active in the hierarchy and is skipped. Panels outside the list,
    // such as the reward panel, stay as they are.
    for (const ObjectRef& panel : panels) {
        if (!panel || !panel->active_in_hierarchy()) continue;
        send(world().find_with_tag(tags::store), panel_return::set_prev_panel, panel.get(),
             engine::Delivery::receiver_required);
        panel->set_active(false);
    }
}

// Some shared links are empty until a `links` component fills them; pressing such a button then
// only plays its click.
void main_menu_1::open_link(const std::string& address) {
    if (!address.empty()) world().open_address(address);
}

void main_menu_1::more_game_pressed() {
    open_link(links::more_games_link);
    play_ui_sound(*this, ui_sounds::Click);
}

void main_menu_1::open_more_games1() {
    open_link(links::more_games_link1);
    play_ui_sound(*this, ui_sounds::Click);
}

void main_menu_1::privacy_btn() {
    open_link(links::privacy_link);
    play_ui_sound(*this, ui_sounds::Click);
}

void main_menu_1::rate_us_btn_pressed() {
    open_link(links::rate_us_link);
    // Records the press itself, whether or not there was an address to open.
    saved::rate_us_pressed.set(world().prefs(), 1);
    play_ui_sound(*this, ui_sounds::Click);
}

void main_menu_1::share_game() {
    // Inactive objects are searched too, so a share sheet that is switched off is still found.
    // With none in the scene, only the click is heard.
    if (auto* sheet = world().find_component<ShareSheet>(engine::Search::include_inactive)) {
        sheet->share_game();
    }
    play_ui_sound(*this, ui_sounds::Click);
}

void main_menu_1::share_close_main_menu_pressed() {
    world().quit();
    play_ui_sound(*this, ui_sounds::Click);
}

// The stored answer decides the outcome. With -1, the first press asks whether to rate and a
// second press in the same menu quits, because `once` is then set. With 1, the rating panel opens
// and this method does not quit. With 0, the game quits.
void main_menu_1::exit() {
    play_ui_sound(*this, ui_sounds::Click);
    Show_Banner(BANNERTYPE::SimpleBanner);
    show_ad_with_date_checker(INTERSTITIALTYPE::ExitInterstitial);
    const int rate_answer = saved::yes_no_rate_us.get(world().prefs());
    if (!once && rate_answer == -1) {
        engine::set_active(want_to_rate, true);
        once = true;
    } else if (rate_answer == 1) {
        engine::set_active(rate_us_panel, true);
    } else {
        world().quit();
    }
}

// The answer stored here steers later calls of exit(). 0 quits at once and 1 moves on to the
// rating panel; any other value only clicks and leaves the question open.
void main_menu_1::yes_or_no(int temp) {
    play_ui_sound(*this, ui_sounds::Click);
    if (temp == 0) {
        engine::set_active(want_to_rate, false);
        saved::yes_no_rate_us.set(world().prefs(), 0);
        world().quit();
    } else if (temp == 1) {
        engine::set_active(want_to_rate, false);
        saved::yes_no_rate_us.set(world().prefs(), 1);
        engine::set_active(rate_us_panel, true);
    }
}
