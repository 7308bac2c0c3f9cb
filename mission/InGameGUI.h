#pragma once

#include <memory>
#include <string>
#include <vector>

#include "contracts/SlideHolds.h"
#include "engine/core/Reflection.h"
#include "engine/ui/Widgets.h"

// What the HUD answers: the mission's outcome (true: won), sent by the outcome controller beside
// it, and each kill the wave system counts.
namespace hud_messages {
inline constexpr engine::Message<bool> game_is_ended{"game_is_ended"};
inline constexpr engine::Message<> update_soldier_killed{"update_soldier_killed"};
}  // namespace hud_messages

class EnemyWaveSystem;
class GameManager;
class MakeCrossHairRed;
class game_starter;
class store_item_controller;
enum class BANNERTYPE;
enum class INTERSTITIALTYPE;

// The HUD of a mission: the in-play readouts (health, kills, clock), the auto-shoot toggle,
// pause, resume and the ways out of the mission, the level-end ads, and the end sequence that
// pays the mission's coins, unlocks the next level, grants gifts and armour and shows the end
// panels with their buttons.
class InGameGUI : public engine::Component {
public:
    ENGINE_DESCRIBED(InGameGUI)

    using ObjectRef = engine::Ref<engine::SceneObject>;
    using TextRef = engine::Ref<engine::Text>;

    bool is_game_ended = false;
    bool game_status = false;
    int soldier_killed = 0;
    int head_shot_count = 0;
    int infantry_units_killed = 0;
    int heli_destroyed = 0;
    int total_coins = 0;
    int player_health = 100;
    int level_no = 0;
    int total_air_strikes = 0;
    int total_medic_packs = 0;
    // The consumables controller, when the scene has one.
    engine::Ref<store_item_controller> store_controller;
    engine::Ref<GameManager> manager_script;
    ObjectRef ads_obj;
    int rocket_remaining = 0;
    ObjectRef loading_obj;
    ObjectRef store_panel;
    ObjectRef ingame_penel;
    ObjectRef pause_panel;
    ObjectRef level_success_panel;
    ObjectRef level_fail_panel;
    ObjectRef rate_us_panel;
    ObjectRef want_to_rate;
    ObjectRef share_us_panel;
    ObjectRef share_added_coins;
    ObjectRef doubled_panel;
    ObjectRef reward_panel;
    ObjectRef not_enough_panel;
    ObjectRef scrath_panel;
    TextRef air_strike_count;
    TextRef medi_kit_count;
    TextRef health_value_count;
    engine::Ref<engine::Image> health_image;
    TextRef enemies_killed_count;
    TextRef head_shot_count_text;
    TextRef game_end_enimies_killed_count;
    // The humvees and the helicopters the mission destroyed, as "humvees / helicopters".
    TextRef game_end_vehicles_destroyed;
    TextRef game_end_total_coins;
    TextRef double_coins_text;
    float time_remain = 0.0f;
    TextRef time_remain_text;
    std::vector<ObjectRef> GiftWeaponPanel;
    ObjectRef Radar;
    bool Active = false;
    engine::Ref<MakeCrossHairRed> AutoSHootScript;
    engine::SpriteRef OnAutoShootSprite;
    engine::SpriteRef OffAutoShootSprite;
    engine::Ref<engine::Image> AutoShootImage;
    engine::Ref<EnemyWaveSystem> WaveSystem;
    ObjectRef Hud;
    ObjectRef GamePlayCanvas;
    ObjectRef GamePLayUiCanvas;
    ObjectRef InGameCanvas;
    engine::Ref<game_starter> StarterScript;
    ObjectRef ArmourUpgradedPanel;
    ObjectRef Weapons;

    // True while a gift or armour panel is on screen after a won mission.
    static inline bool& IsGiftShown = slide_holds::gift_shown;
    static void reset_run();

    void created() override;
    void started() override;

    void AutoShootButtonPressed();
    void paused_btn_pressed();
    void resume_pressed();
    void restart_btn_pressed();
    void home_btn_pressed();
    void start_play();
    void health_changes(int overall_damage);
    void update_soldier_killed();
    void update_time_gui();

    void Show_Banner(BANNERTYPE type);
    void Hide_Banner();
    void show_ad_without_date_checker(INTERSTITIALTYPE type);
    void show_ad_with_date_checker(INTERSTITIALTYPE type);

    // The mission end.
    void game_is_ended(bool status);
    void calculate_scores();
    void reward_video_add_coins();
    void success_effect_completed();

    // The end panels and their prompts.
    void next_button_pressed();
    void buy_button_pressed();
    void rate_us_pressed();
    void yes_or_no(int temp);
    void share_game();
    void simple_share();
    void share_close_btn();
    void ok_pressed_doubled();
    void ok_pressed_share_added_coins();
    void close_reward_panel();
    void coins_add_pressed();
    void open_more_games();
    void GiftOkPressed(engine::SceneObject* PrObj);
    void oprn_rate_check();
    void check_is_heyzap_avail();
    void share_add_coins();

    // The consumables: the med-kit and air-strike buttons and their counters.
    void set_items_gui_values(int air_strike_value, int medic_pack_value, int shield_count_value);
    void air_strike_pressed();
    void medi_kit_pressed();
    void refresh_values();
    void check_for_rockets();

    // The clock readout for a number of seconds: "MM:SS", the seconds rounded.
    static std::string clock_text(float seconds);

    static constexpr float end_sequence_delay = 1.0f;

private:
    void set_auto_shoot(bool allowed);
    void show_auto_shoot_look();
    void suspend_auto_shoot();
    void set_play_layers_active(bool active);
    void leave_to_loading_screen();
    void click() const;

    void hide_play_for_end();
    void pay_win();
    void unlock_next_level();
    void grant_gift_weapon();
    void grant_armour_step();
    void show_reward_panel(engine::SceneObject& panel);
    void show_end_panel(engine::SceneObject* panel);
    void show_award();

    void open_store_over_play();
};
