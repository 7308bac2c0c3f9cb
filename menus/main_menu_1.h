#pragma once

#include <string>
#include "ads/AdPlacements.h"

#include "engine/core/Reflection.h"

// The main menu: holds every panel of the menu scene and moves between them, starts missions
// through the loading panel, toggles the mute flags and asks the ads object for banners and
// interstitials at the menu's moments.
class main_menu_1 : public engine::Component {
public:
    ENGINE_DESCRIBED(main_menu_1)

    using ObjectRef = engine::Ref<engine::SceneObject>;

    bool isMusicMute = false;
    bool isSoundMute = false;
    ObjectRef main_menu_panel;
    ObjectRef setting_menu_panel;
    ObjectRef level_selection_panel;
    ObjectRef Weapon_Selection;
    ObjectRef Weapon_Upgrade_panel;
    ObjectRef languages_panel;
    ObjectRef store_panel;
    ObjectRef rate_us_panel;
    ObjectRef want_to_rate;
    ObjectRef reward_panel;
    ObjectRef loading_panel;
    int level_no = 0;
    int levels_unlocked = 1;
    ObjectRef ads_obj;
    bool once = false;
    // Mission page that level selection shows; nothing in the game moves it off the first.
    static int mission_no;
    static void reset_run();

    void started() override;

    void Show_Banner(BANNERTYPE type);
    void Hide_Banner();
    void show_ad_with_date_checker(INTERSTITIALTYPE type);
    void show_ad_without_date_checker(INTERSTITIALTYPE type);

    void play_btn_presssed();
    void setting_btn_pressed();
    void level_btn_pressed(int level_no_pressed);
    void LevelButtonPressed(engine::SceneObject* PrButton);
    void LockButtonPressed();
    void back_of_level_selection_pressed();
    void back_of_setting_pressed();
    void music_clicked(engine::SceneObject* button_clicked);
    void sound_clicked(engine::SceneObject* sound_btnClicked);
    void language_change();
    void language_selection_panel(int lang_id);
    void language_has_been_changed();
    void store_open(int i);
    void close_reward_panel();
    void more_game_pressed();
    void open_more_games1();
    void privacy_btn();
    void rate_us_btn_pressed();
    void share_game();
    void share_close_main_menu_pressed();
    void show_pop_up();
    void exit();
    void yes_or_no(int temp);
    void fb_btn();

private:
    void read_mute_flags();
    void open_first_panel();
    void load_mission_scene();
    void open_link(const std::string& address);
    void tell_store_where_to_return();
};
