#include "menus/main_menu_1.h"

#include "engine/core/World.h"
#include "language/Language_Changer_Manager.h"
#include "menus/PanelSwitch.h"
#include "menus/show_values.h"
#include "mission/GameManager.h"
#include "startup/GameManager1.h"
#include "startup/UiSound.h"

int main_menu_1::mission_no = 0;

ENGINE_DESCRIBE(main_menu_1) {
    t.field("isMusicMute", &main_menu_1::isMusicMute)
        .field("isSoundMute", &main_menu_1::isSoundMute)
        .field("main_menu_panel", &main_menu_1::main_menu_panel)
        .field("setting_menu_panel", &main_menu_1::setting_menu_panel)
        .field("level_selection_panel", &main_menu_1::level_selection_panel)
        .field("Weapon_Selection", &main_menu_1::Weapon_Selection)
        .field("Weapon_Upgrade_panel", &main_menu_1::Weapon_Upgrade_panel)
        .field("languages_panel", &main_menu_1::languages_panel)
        .field("store_panel", &main_menu_1::store_panel)
        .field("rate_us_panel", &main_menu_1::rate_us_panel)
        .field("want_to_rate", &main_menu_1::want_to_rate)
        .field("reward_panel", &main_menu_1::reward_panel)
        .field("loading_panel", &main_menu_1::loading_panel)
        .field("level_no", &main_menu_1::level_no)
        .field("levels_unlocked", &main_menu_1::levels_unlocked)
        .field("ads_obj", &main_menu_1::ads_obj)
        .field("once", &main_menu_1::once)
        .static_field("mission_no", &main_menu_1::mission_no)
        .operation("Show_Banner", &main_menu_1::Show_Banner)
        .operation("Hide_Banner", &main_menu_1::Hide_Banner)
        .operation("show_ad_with_date_checker", &main_menu_1::show_ad_with_date_checker)
        .operation("show_ad_without_date_checker", &main_menu_1::show_ad_without_date_checker)
        .operation("play_btn_presssed", &main_menu_1::play_btn_presssed)
        .operation("setting_btn_pressed", &main_menu_1::setting_btn_pressed)
        .operation("level_btn_pressed", &main_menu_1::level_btn_pressed)
        .operation("LevelButtonPressed", &main_menu_1::LevelButtonPressed)
        .operation("LockButtonPressed", &main_menu_1::LockButtonPressed)
        .operation("back_of_level_selection_pressed", &main_menu_1::back_of_level_selection_pressed)
        .operation("back_of_setting_pressed", &main_menu_1::back_of_setting_pressed)
        .operation("music_clicked", &main_menu_1::music_clicked)
        .operation("sound_clicked", &main_menu_1::sound_clicked)
        .operation("language_change", &main_menu_1::language_change)
        .operation("language_selection_panel", &main_menu_1::language_selection_panel)
        .operation("language_has_been_changed", &main_menu_1::language_has_been_changed)
        .operation("store_open", &main_menu_1::store_open)
        .operation("close_reward_panel", &main_menu_1::close_reward_panel)
        .operation("more_game_pressed", &main_menu_1::more_game_pressed)
        .operation("open_more_games1", &main_menu_1::open_more_games1)
        .operation("privacy_btn", &main_menu_1::privacy_btn)
        .operation("rate_us_btn_pressed", &main_menu_1::rate_us_btn_pressed)
        .operation("share_game", &main_menu_1::share_game)
        .operation("share_close_main_menu_pressed", &main_menu_1::share_close_main_menu_pressed)
        .operation("show_pop_up", &main_menu_1::show_pop_up)
        .operation("exit", &main_menu_1::exit)
        .operation("yes_or_no", &main_menu_1::yes_or_no)
        .operation("fb_btn", &main_menu_1::fb_btn);
}

void main_menu_1::started() {
    ads_obj = find_ads_object(world());
    read_mute_flags();
    auto& prefs = world().prefs();
    if (!prefs.has("levels_unlocked")) prefs.set_int("levels_unlocked", 1);
    levels_unlocked = prefs.get_int("levels_unlocked");
    open_first_panel();
    auto& screen = world().screen();
    screen.never_sleep = true;
    screen.orientation = engine::ScreenOrientation::follow_device;
    screen.target_frame_rate = 60;
    show_values::refresh_all(world());
}

void main_menu_1::read_mute_flags() {
    isMusicMute = world().prefs().get_string("Music") == "yes";
    isSoundMute = world().prefs().get_string("Sound") == "yes";
}

void main_menu_1::open_first_panel() {
    if (GameManager1::make_weapon_selection) {
        GameManager1::make_weapon_selection = false;
        set_panel_active(main_menu_panel, false);
        set_panel_active(level_selection_panel, true);
        Show_Banner(BANNERTYPE::LevelSelectionBanner);
    } else if (world().prefs().has("language_selected")) {
        set_panel_active(languages_panel, false);
        set_panel_active(main_menu_panel, true);
        Hide_Banner();
    } else {
        // Written at once, so a player who leaves before choosing is not asked again.
        world().prefs().set_int("language_selected", 1);
        set_panel_active(languages_panel, true);
        set_panel_active(main_menu_panel, false);
        Show_Banner(BANNERTYPE::SimpleBanner);
    }
}

void main_menu_1::Show_Banner(BANNERTYPE type) {
    if (AdPlacements* ads = ads_partner<AdPlacements>(ads_obj)) ads->ShowBanner(type);
}

void main_menu_1::Hide_Banner() {
    if (AdPlacements* ads = ads_partner<AdPlacements>(ads_obj)) ads->HideBanner();
}

void main_menu_1::show_ad_with_date_checker(INTERSTITIALTYPE type) {
    if (AdPlacements* ads = ads_partner<AdPlacements>(ads_obj)) ads->ShowInterstitial(type, true);
}

void main_menu_1::show_ad_without_date_checker(INTERSTITIALTYPE type) {
    if (AdPlacements* ads = ads_partner<AdPlacements>(ads_obj)) ads->ShowInterstitial(type, false);
}

void main_menu_1::play_btn_presssed() {
    set_panel_active(main_menu_panel, false);
    set_panel_active(level_selection_panel, true);
    Show_Banner(BANNERTYPE::LevelSelectionBanner);
    play_ui_sound(world(), "Click");
}

void main_menu_1::setting_btn_pressed() {
    set_panel_active(main_menu_panel, false);
    set_panel_active(setting_menu_panel, true);
    Show_Banner(BANNERTYPE::SimpleBanner);
    show_ad_with_date_checker(INTERSTITIALTYPE::SettingsInterstitial);
    play_ui_sound(world(), "Click");
}

void main_menu_1::back_of_level_selection_pressed() {
    set_panel_active(level_selection_panel, false);
    set_panel_active(main_menu_panel, true);
    Hide_Banner();
    play_ui_sound(world(), "play_back_sound");
}

void main_menu_1::back_of_setting_pressed() {
    set_panel_active(setting_menu_panel, false);
    set_panel_active(main_menu_panel, true);
    Hide_Banner();
    play_ui_sound(world(), "play_back_sound");
}

void main_menu_1::language_change() {
    set_panel_active(languages_panel, true);
    set_panel_active(main_menu_panel, false);
    Show_Banner(BANNERTYPE::SimpleBanner);
    play_ui_sound(world(), "Click");
}

void main_menu_1::language_selection_panel(int lang_id) {
    world().prefs().set_int("language_selected", lang_id);
    // Before the string tables' manager exists the choice is stored all the same.
    if (auto* strings = Language_Changer_Manager::Instance()) strings->language_has_been_changed();
    set_panel_active(languages_panel, false);
    set_panel_active(main_menu_panel, true);
    Hide_Banner();
    play_ui_sound(world(), "Click");
}

void main_menu_1::language_has_been_changed() {
    set_panel_active(languages_panel, false);
    set_panel_active(main_menu_panel, true);
    Hide_Banner();
    play_ui_sound(world(), "Click");
}

void main_menu_1::close_reward_panel() {
    set_panel_active(reward_panel, false);
    set_panel_active(main_menu_panel, true);
    show_values::refresh_all(world());
    play_ui_sound(world(), "Click");
}

void main_menu_1::show_pop_up() {
    set_panel_active(rate_us_panel, true);
}

void main_menu_1::fb_btn() {}
