/*
 * Runs the menu scene's panels: started() loads the saved flags and progress and picks the first
 * panel, and after that each button handler switches panels itself. A handler turns off the panel
 * it leaves, turns on the one it enters, sets the banner to match and plays a sound through the
 * main camera. Banners and interstitials go through ads_obj, which started() looks up, so it has
 * to run before any handler. Choices that must outlast the menu are written to the prefs.
 */
#include "menus/main_menu_1.h"

#include "ads/AdRequests.h"
#include "engine/core/Activation.h"
#include "engine/core/World.h"
#include "language/Language_Changer_Manager.h"
#include "menus/show_values.h"
#include "menus/sprite_switch.h"
#include "mission/GameManager.h"
#include "startup/GameManager1.h"
#include "startup/GameTags.h"
#include "startup/PanelReturn.h"
#include "startup/SavedGame.h"
#include "startup/UiSound.h"
#include "startup/loading_text.h"

// Static, so it outlives the menu component; level_selection_locking reads it to work out its
// unlock limit.
int main_menu_1::mission_no = 0;

void main_menu_1::reset_run() {
    mission_no = 0;
}

// The sends entries name each message with its receiver: the main camera for sounds, the clicked
// button for sprite swaps, the loading panel, and the object tagged as the store. Keep them in
// step with the send calls in the handlers.
ENGINE_DESCRIBE(main_menu_1) {
    t.field(ENGINE_NAMED(isMusicMute))
        .field(ENGINE_NAMED(isSoundMute))
        .field(ENGINE_NAMED(main_menu_panel))
        .field(ENGINE_NAMED(setting_menu_panel))
        .field(ENGINE_NAMED(level_selection_panel))
        .field(ENGINE_NAMED(Weapon_Selection))
        .field(ENGINE_NAMED(Weapon_Upgrade_panel))
        .field(ENGINE_NAMED(languages_panel))
        .field(ENGINE_NAMED(store_panel))
        .field(ENGINE_NAMED(rate_us_panel))
        .field(ENGINE_NAMED(want_to_rate))
        .field(ENGINE_NAMED(reward_panel))
        .field(ENGINE_NAMED(loading_panel))
        .field(ENGINE_NAMED(level_no))
        .field(ENGINE_NAMED(levels_unlocked))
        .field(ENGINE_NAMED(ads_obj))
        .field(ENGINE_NAMED(once))
        .static_field(ENGINE_NAMED(mission_no))
        .operation(ENGINE_NAMED(Show_Banner))
        .operation(ENGINE_NAMED(Hide_Banner))
        .operation(ENGINE_NAMED(show_ad_with_date_checker))
        .operation(ENGINE_NAMED(show_ad_without_date_checker))
        .operation(ENGINE_NAMED(play_btn_presssed))
        .operation(ENGINE_NAMED(setting_btn_pressed))
        .operation(ENGINE_NAMED(level_btn_pressed))
        .operation(ENGINE_NAMED(LevelButtonPressed))
        .operation(ENGINE_NAMED(LockButtonPressed))
        .operation(ENGINE_NAMED(back_of_level_selection_pressed))
        .operation(ENGINE_NAMED(back_of_setting_pressed))
        .operation(ENGINE_NAMED(music_clicked))
        .operation(ENGINE_NAMED(sound_clicked))
        .operation(ENGINE_NAMED(language_change))
        .operation(ENGINE_NAMED(language_selection_panel))
        .operation(ENGINE_NAMED(language_has_been_changed))
        .operation(ENGINE_NAMED(store_open))
        .operation(ENGINE_NAMED(close_reward_panel))
        .operation(ENGINE_NAMED(more_game_pressed))
        .operation(ENGINE_NAMED(open_more_games1))
        .operation(ENGINE_NAMED(privacy_btn))
        .operation(ENGINE_NAMED(rate_us_btn_pressed))
        .operation(ENGINE_NAMED(share_game))
        .operation(ENGINE_NAMED(share_close_main_menu_pressed))
        .operation(ENGINE_NAMED(show_pop_up))
        .operation(ENGINE_NAMED(exit))
        .operation(ENGINE_NAMED(yes_or_no))
        .operation(ENGINE_NAMED(fb_btn))
        .run_reset(&main_menu_1::reset_run)
        .sends(ui_sounds::Click, engine::to_main_camera)
        .sends(ui_sounds::play_back_sound, engine::to_main_camera)
        .sends(ui_sounds::LockButton, engine::to_main_camera)
        .sends(ui_sounds::play_btn_pressed, engine::to_main_camera)
        .sends(mute_button::sprite_swap, engine::argument_of(&main_menu_1::music_clicked))
        .sends(mute_button::sprite_swap2, engine::argument_of(&main_menu_1::sound_clicked))
        .sends(loading_screen::start_loading, ENGINE_NAMED(loading_panel))
        .sends(panel_return::set_prev_panel, engine::tagged(tags::store));
}

void main_menu_1::started() {
    // Looked up first because open_first_panel() already asks for a banner through it.
    ads_obj = find_ads_object(world());
    read_mute_flags();
    auto& prefs = world().prefs();
    // The default is written before the read, so on a first start levels_unlocked comes from a
    // stored value.
    saved::levels_unlocked.write_when_absent(prefs);
    levels_unlocked = saved::levels_unlocked.get(prefs);
    open_first_panel();
    auto& screen = world().screen();
    screen.never_sleep = true;
    screen.orientation = engine::ScreenOrientation::follow_device;
    screen.target_frame_rate = 60;
    show_values::refresh_all(world());
}

// Only the stored value saved::muted counts as muted; any other value leaves the flag false.
void main_menu_1::read_mute_flags() {
    isMusicMute = saved::Music.get(world().prefs()) == saved::muted;
    isSoundMute = saved::Sound.get(world().prefs()) == saved::muted;
}

// Picks one of three openings. A pending make_weapon_selection request wins and leads to level
// selection, even if no language is stored yet. Otherwise a stored language leads to the main
// menu, and a missing one to the language panel.
void main_menu_1::open_first_panel() {
    if (GameManager1::make_weapon_selection) {
        // The request is static and would still be set at the next menu start, so it is used up
        // here; otherwise every later start would open level selection too.
        GameManager1::make_weapon_selection = false;
        engine::set_active(main_menu_panel, false);
        engine::set_active(level_selection_panel, true);
        Show_Banner(BANNERTYPE::LevelSelectionBanner);
    } else if (saved::language_selected.present(world().prefs())) {
        // Only the presence of the key matters here, not its value, so the 1 written below also
        // leads to this branch on the next start.
        engine::set_active(languages_panel, false);
        engine::set_active(main_menu_panel, true);
        Hide_Banner();
    } else {
        // Written at once, so a player who leaves before choosing is not asked again.
        saved::language_selected.set(world().prefs(), 1);
        engine::set_active(languages_panel, true);
        engine::set_active(main_menu_panel, false);
        Show_Banner(BANNERTYPE::SimpleBanner);
    }
}

void main_menu_1::Show_Banner(BANNERTYPE type) {
    ad_requests::show_banner(ads_obj, type);
}

void main_menu_1::Hide_Banner() {
    ad_requests::hide_banner(ads_obj);
}

// Differs from show_ad_without_date_checker only in the last argument, which is true here and
// false there.
void main_menu_1::show_ad_with_date_checker(INTERSTITIALTYPE type) {
    ad_requests::show_interstitial(ads_obj, type, true);
}

void main_menu_1::show_ad_without_date_checker(INTERSTITIALTYPE type) {
    ad_requests::show_interstitial(ads_obj, type, false);
}

// Nothing closes the old panel automatically. Without the first call the main menu would stay
// active beside level selection.
void main_menu_1::play_btn_presssed() {
    engine::set_active(main_menu_panel, false);
    engine::set_active(level_selection_panel, true);
    Show_Banner(BANNERTYPE::LevelSelectionBanner);
    play_ui_sound(*this, ui_sounds::Click);
}

// Besides the banner, entering settings asks for an interstitial; leaving them does not.
void main_menu_1::setting_btn_pressed() {
    engine::set_active(main_menu_panel, false);
    engine::set_active(setting_menu_panel, true);
    Show_Banner(BANNERTYPE::SimpleBanner);
    show_ad_with_date_checker(INTERSTITIALTYPE::SettingsInterstitial);
    play_ui_sound(*this, ui_sounds::Click);
}

// The main menu is shown without a banner, so the one requested on entering level selection has to
// be hidden again on the way back.
void main_menu_1::back_of_level_selection_pressed() {
    engine::set_active(level_selection_panel, false);
    engine::set_active(main_menu_panel, true);
    Hide_Banner();
    play_ui_sound(*this, ui_sounds::play_back_sound);
}

void main_menu_1::back_of_setting_pressed() {
    engine::set_active(setting_menu_panel, false);
    engine::set_active(main_menu_panel, true);
    Hide_Banner();
    play_ui_sound(*this, ui_sounds::play_back_sound);
}

// Only opens the language panel; nothing is stored until language_selection_panel() receives the
// chosen id.
void main_menu_1::language_change() {
    engine::set_active(languages_panel, true);
    engine::set_active(main_menu_panel, false);
    Show_Banner(BANNERTYPE::SimpleBanner);
    play_ui_sound(*this, ui_sounds::Click);
}

// The id is stored before the manager is told, so that a manager reading the prefs at that moment
// finds the new language and not the previous one.
void main_menu_1::language_selection_panel(int lang_id) {
    saved::language_selected.set(world().prefs(), lang_id);
    // Before the string tables' manager exists the choice is stored all the same.
    if (auto* strings = Language_Changer_Manager::Instance()) strings->language_has_been_changed();
    engine::set_active(languages_panel, false);
    engine::set_active(main_menu_panel, true);
    Hide_Banner();
    play_ui_sound(*this, ui_sounds::Click);
}

// Makes the same panel change as language_selection_panel() but neither stores a language nor
// notifies the manager.
void main_menu_1::language_has_been_changed() {
    engine::set_active(languages_panel, false);
    engine::set_active(main_menu_panel, true);
    Hide_Banner();
    play_ui_sound(*this, ui_sounds::Click);
}

// Refreshes the displayed values again because started() does so only once, before any reward
// panel is closed. The banner is left as it was, unlike on the other ways back to the main menu.
void main_menu_1::close_reward_panel() {
    engine::set_active(reward_panel, false);
    engine::set_active(main_menu_panel, true);
    show_values::refresh_all(world());
    play_ui_sound(*this, ui_sounds::Click);
}

// Opens on top of whatever is showing: no other panel is turned off and the banner does not
// change.
void main_menu_1::show_pop_up() {
    engine::set_active(rate_us_panel, true);
}

void main_menu_1::fb_btn() {}
