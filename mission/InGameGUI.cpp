/*
 * Runs the HUD while a mission is played: it applies the saved auto-shoot choice, shows health,
 * kills and the clock, and switches between play, pause and the loading screen. created restores
 * the saved choice and finds the radar, while started copies the level from GameManager and links
 * the objects the HUD works with. From then on values arrive through health_changes,
 * update_soldier_killed and update_time_gui. Pausing sets the world clock's time scale to 0, so
 * resume, restart and home must each put it back to 1. The kill figures belong to GameManager's
 * statics and are only read here.
 */
#include "mission/InGameGUI.h"
#include "mission/InGameGUIWidgets.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "ads/AdRequests.h"
#include "contracts/GameTags.h"
#include "contracts/PanelReturn.h"
#include "contracts/SavedGame.h"
#include "contracts/SceneNames.h"
#include "contracts/UiSound.h"
#include "engine/app/ScreenSettings.h"
#include "engine/core/World.h"
#include "mission/EnemyWaveSystem.h"
#include "mission/GameManager.h"
#include "mission/MakeCrossHairRed.h"
#include "mission/RadarHandler.h"
#include "mission/game_starter.h"
#include "mission/store_item_controller.h"
#include "startup/loading_text.h"

// IsGiftShown is a reference to slide_holds::gift_shown, so this clears a flag that is shared
// outside the HUD and outlives any single HUD object.
void InGameGUI::reset_run() {
    IsGiftShown = false;
}

namespace {

constexpr engine::Color auto_shoot_on_tint = engine::colors::white;
// White at 100/255, about 39 percent opacity, so the button looks dimmed while the aid is off.
constexpr engine::Color auto_shoot_off_tint{1.0f, 1.0f, 1.0f, 100.0f / 255.0f};

}  // namespace

using engine::set_active;
using hud::show_text;

// Describes the HUD to the engine. The receives entries tie the typed hud_messages to their
// handlers, and the sends entries name a target for each outgoing message: the main camera for
// sounds, or the field that holds the loading screen or the store. A changed send call in the
// methods needs its entry here changed too.
ENGINE_DESCRIBE(InGameGUI) {
    t.field(ENGINE_NAMED(is_game_ended))
        .field(ENGINE_NAMED(game_status))
        .field(ENGINE_NAMED(soldier_killed))
        .field(ENGINE_NAMED(head_shot_count))
        .field(ENGINE_NAMED(infantry_units_killed))
        .field(ENGINE_NAMED(heli_destroyed))
        .field(ENGINE_NAMED(total_coins))
        .field(ENGINE_NAMED(player_health))
        .field(ENGINE_NAMED(level_no))
        .field(ENGINE_NAMED(total_air_strikes))
        .field(ENGINE_NAMED(total_medic_packs))
        .field(ENGINE_NAMED(store_controller))
        .field(ENGINE_NAMED(manager_script))
        .field(ENGINE_NAMED(ads_obj))
        .field(ENGINE_NAMED(rocket_remaining))
        .field(ENGINE_NAMED(loading_obj))
        .field(ENGINE_NAMED(store_panel))
        .field(ENGINE_NAMED(ingame_penel))
        .field(ENGINE_NAMED(pause_panel))
        .field(ENGINE_NAMED(level_success_panel))
        .field(ENGINE_NAMED(level_fail_panel))
        .field(ENGINE_NAMED(rate_us_panel))
        .field(ENGINE_NAMED(want_to_rate))
        .field(ENGINE_NAMED(share_us_panel))
        .field(ENGINE_NAMED(share_added_coins))
        .field(ENGINE_NAMED(doubled_panel))
        .field(ENGINE_NAMED(reward_panel))
        .field(ENGINE_NAMED(not_enough_panel))
        .field(ENGINE_NAMED(scrath_panel))
        .field(ENGINE_NAMED(air_strike_count))
        .field(ENGINE_NAMED(medi_kit_count))
        .field(ENGINE_NAMED(health_value_count))
        .field(ENGINE_NAMED(health_image))
        .field(ENGINE_NAMED(enemies_killed_count))
        .field(ENGINE_NAMED(head_shot_count_text))
        .field(ENGINE_NAMED(game_end_enimies_killed_count))
        .field(ENGINE_NAMED(game_end_vehicles_destroyed))
        .field(ENGINE_NAMED(game_end_total_coins))
        .field(ENGINE_NAMED(double_coins_text))
        .field(ENGINE_NAMED(time_remain))
        .field(ENGINE_NAMED(time_remain_text))
        .field(ENGINE_NAMED(GiftWeaponPanel))
        .field(ENGINE_NAMED(Radar))
        .field(ENGINE_NAMED(Active))
        .field(ENGINE_NAMED(AutoSHootScript))
        .field(ENGINE_NAMED(OnAutoShootSprite))
        .field(ENGINE_NAMED(OffAutoShootSprite))
        .field(ENGINE_NAMED(AutoShootImage))
        .field(ENGINE_NAMED(WaveSystem))
        .field(ENGINE_NAMED(Hud))
        .field(ENGINE_NAMED(GamePlayCanvas))
        .field(ENGINE_NAMED(GamePLayUiCanvas))
        .field(ENGINE_NAMED(InGameCanvas))
        .field(ENGINE_NAMED(StarterScript))
        .field(ENGINE_NAMED(ArmourUpgradedPanel))
        .field(ENGINE_NAMED(Weapons))
        .static_field(ENGINE_NAMED(IsGiftShown))
        .operation(ENGINE_NAMED(AutoShootButtonPressed))
        .operation(ENGINE_NAMED(paused_btn_pressed))
        .operation(ENGINE_NAMED(resume_pressed))
        .operation(ENGINE_NAMED(restart_btn_pressed))
        .operation(ENGINE_NAMED(home_btn_pressed))
        .operation(ENGINE_NAMED(start_play))
        .operation(ENGINE_NAMED(health_changes))
        .receives(hud_messages::update_soldier_killed, &InGameGUI::update_soldier_killed)
        .operation(ENGINE_NAMED(update_time_gui))
        .operation(ENGINE_NAMED(Show_Banner))
        .operation(ENGINE_NAMED(Hide_Banner))
        .operation(ENGINE_NAMED(show_ad_without_date_checker))
        .operation(ENGINE_NAMED(show_ad_with_date_checker))
        .receives(hud_messages::game_is_ended, &InGameGUI::game_is_ended)
        .operation(ENGINE_NAMED(calculate_scores))
        .operation(ENGINE_NAMED(reward_video_add_coins))
        .operation(ENGINE_NAMED(success_effect_completed))
        .operation(ENGINE_NAMED(next_button_pressed))
        .operation(ENGINE_NAMED(buy_button_pressed))
        .operation(ENGINE_NAMED(rate_us_pressed))
        .operation(ENGINE_NAMED(yes_or_no))
        .operation(ENGINE_NAMED(share_game))
        .operation(ENGINE_NAMED(simple_share))
        .operation(ENGINE_NAMED(share_close_btn))
        .operation(ENGINE_NAMED(ok_pressed_doubled))
        .operation(ENGINE_NAMED(ok_pressed_share_added_coins))
        .operation(ENGINE_NAMED(close_reward_panel))
        .operation(ENGINE_NAMED(coins_add_pressed))
        .operation(ENGINE_NAMED(open_more_games))
        .operation(ENGINE_NAMED(GiftOkPressed))
        .operation(ENGINE_NAMED(oprn_rate_check))
        .operation(ENGINE_NAMED(check_is_heyzap_avail))
        .operation(ENGINE_NAMED(share_add_coins))
        .operation(ENGINE_NAMED(air_strike_pressed))
        .operation(ENGINE_NAMED(medi_kit_pressed))
        .operation(ENGINE_NAMED(refresh_values))
        .operation(ENGINE_NAMED(check_for_rockets))
        .run_reset(&InGameGUI::reset_run)
        .sends(ui_sounds::Click, engine::to_main_camera)
        .sends(ui_sounds::play_request_air_strike, engine::to_main_camera)
        .sends(ui_sounds::play_click_sound, engine::to_main_camera)
        .sends(loading_screen::start_loading, ENGINE_NAMED(loading_obj))
        .sends(loading_screen::start_loading_loaded, ENGINE_NAMED(loading_obj))
        .sends(panel_return::set_prev_panel, ENGINE_NAMED(store_panel));
}

void InGameGUI::created() {
    auto& prefs = world().prefs();
    // The default is stored before the read, so a first launch and later ones take the same path
    // through set_auto_shoot.
    saved::AutoShoot.write_when_absent(prefs);
    set_auto_shoot(saved::AutoShoot.get(prefs) != 0);
    player_health = 100;
    world().screen().never_sleep = true;
    world().screen().orientation = engine::ScreenOrientation::follow_device;
    // The radar handler on the tagged canvas takes precedence. Without that canvas or handler,
    // Radar keeps the reference it already had.
    if (engine::SceneObject* hud_canvas = world().find_with_tag(tags::HudCanvas)) {
        if (auto* handler = hud_canvas->get<RadarHandler>()) Radar = handler->Radar;
    }
    set_active(Radar, true);
}

void InGameGUI::started() {
    // The HUD works on its own copy of the level from here on; next_button_pressed raises the copy
    // and writes it back to GameManager.
    level_no = GameManager::level_no;
    if (engine::SceneObject* holder = world().find_with_tag(tags::store_item_controller)) {
        store_controller = holder->get<store_item_controller>();
    }
    manager_script = sibling<GameManager>();
    // Replaced only when an ads object is found, so a reference set beforehand survives a failed
    // search.
    if (engine::SceneObject* ads = find_ads_object(world())) ads_obj = ads;
    saved::video_watched.write_when_absent(world().prefs());
    // Zero damage fills the bar and shows 100 until HealthReadout reports the player's real
    // figure.
    health_changes(0);
}

// Keeps the aiming script's permission, Active and the button's look in step, so changes should go
// through here. The saved preference is left alone, which is what lets suspend_auto_shoot switch
// the aid off for the moment only. Active must be set before the look is refreshed, because the
// look is chosen from it.
void InGameGUI::set_auto_shoot(bool allowed) {
    if (AutoSHootScript) AutoSHootScript->IsAutoShootAllowed = allowed;
    Active = allowed;
    show_auto_shoot_look();
}

void InGameGUI::show_auto_shoot_look() {
    if (!AutoShootImage) return;
    AutoShootImage->sprite = Active ? OnAutoShootSprite : OffAutoShootSprite;
    AutoShootImage->color = Active ? auto_shoot_on_tint : auto_shoot_off_tint;
}

// Pause and the mission end stop the aid without touching the saved choice, so the next
// mission starts with it again.
void InGameGUI::suspend_auto_shoot() {
    set_auto_shoot(false);
}

// Toggles what is in effect now, not what is saved. If the saved choice is 1 but a pause has
// suspended the aid, Active is false, so a press saves 1 again and turns the aid back on.
void InGameGUI::AutoShootButtonPressed() {
    const bool now_on = !Active;
    saved::AutoShoot.set(world().prefs(), now_on ? 1 : 0);
    set_auto_shoot(now_on);
    click();
}

// Covers the three play layers only. ingame_penel is switched separately by the callers, since the
// store also hides it while these layers stay as they are.
void InGameGUI::set_play_layers_active(bool active) {
    set_active(Hud, active);
    set_active(GamePlayCanvas, active);
    set_active(GamePLayUiCanvas, active);
}

// Swaps the play layers for the pause panel and stops both the enemies and the clock.
// resume_pressed has to undo the banner, the layers, the enemies and the time scale, so a new step
// added here usually needs its counterpart there.
void InGameGUI::paused_btn_pressed() {
    suspend_auto_shoot();
    Show_Banner(BANNERTYPE::PauseBanner);
    show_ad_without_date_checker(INTERSTITIALTYPE::PauseInterstitial);
    set_play_layers_active(false);
    if (WaveSystem) WaveSystem->StopAllEnemies();
    set_active(ingame_penel, false);
    set_active(pause_panel, true);
    world().clock().set_time_scale(0.0f);
    click();
}

void InGameGUI::resume_pressed() {
    Hide_Banner();
    world().clock().set_time_scale(1.0f);
    set_active(pause_panel, false);
    if (WaveSystem) WaveSystem->StartAllEnemies();
    set_play_layers_active(true);
    click();
}

// Shared by restart and home. The pause panel leaves the time scale at 0, and these exits do not
// pass through resume_pressed, so the scale is restored here. The loading object is activated
// before the callers send it their message.
void InGameGUI::leave_to_loading_screen() {
    world().clock().set_time_scale(1.0f);
    set_active(loading_obj, true);
}

void InGameGUI::restart_btn_pressed() {
    leave_to_loading_screen();
    // No scene name goes with this message, unlike the one in home_btn_pressed, which names the
    // main menu.
    send(loading_obj.get(), loading_screen::start_loading_loaded,
         engine::Delivery::receiver_required);
    click();
    // Leaving a mission early ends the first-time state just as finishing it does in
    // game_is_ended.
    saved::Playing_first_time.set(world().prefs(), 0);
}

void InGameGUI::home_btn_pressed() {
    leave_to_loading_screen();
    send(loading_obj.get(), loading_screen::start_loading, scene_names::main_menu,
         engine::Delivery::receiver_required);
    click();
    saved::Playing_first_time.set(world().prefs(), 0);
}

// Reloads the scene this HUD belongs to by its build index, directly and without the loading
// screen. The time scale is restored first in case the call comes during a pause.
void InGameGUI::start_play() {
    world().clock().set_time_scale(1.0f);
    world().load_scene(object().scene().build_index());
}

// Takes the total damage in percent, not the size of the latest hit, so repeated calls with the
// same value change nothing. Damage 30 gives health 70 and a fill of 0.7; damage 130 gives -30,
// shown as an empty bar and 0; damage -20 gives 120, shown as a full bar and 100.
void InGameGUI::health_changes(int overall_damage) {
    // Widened so that no damage figure, however wild, overflows the subtraction.
    const long long health = 100LL - overall_damage;
    if (health_image) {
        health_image->fill_amount = std::clamp(static_cast<float>(health) / 100.0f, 0.0f, 1.0f);
    }
    player_health = static_cast<int>(std::clamp(health, 0LL, 100LL));
    // Keep this text a bare whole number: medi_kit_pressed parses it back to decide whether the
    // player is hurt enough for a med kit.
    show_text(health_value_count, std::to_string(player_health));
}

// Reads GameManager's counters directly, because the HUD's own soldier_killed and head_shot_count
// are filled only when calculate_scores runs. The end panel's kill figure is kept current along
// with the one in play.
void InGameGUI::update_soldier_killed() {
    const std::string kills = std::to_string(GameManager::soldier_killed);
    show_text(enemies_killed_count, kills);
    show_text(game_end_enimies_killed_count, kills);
    show_text(head_shot_count_text, std::to_string(GameManager::head_shot_count));
}

std::string InGameGUI::clock_text(float seconds) {
    // A clock that has run out, or a value that is no time at all, reads as 00:00.
    if (!std::isfinite(seconds) || seconds < 0.0f) seconds = 0.0f;
    // Like any countdown it shows the whole seconds still to go, so 59.6 s left reads 01:00 (never
    // 00:60) and the last second reads 00:01 until the clock runs out. The cap keeps an absurd
    // value a number.
    constexpr double longest = 1e9;
    // The cap is applied in double before the cast, so the conversion to long stays in range. 75.2
    // s rounds up to 76 and reads 01:16. Minutes are not wrapped into hours, so 6000 s reads
    // 100:00.
    const long whole =
        static_cast<long>(std::ceil(std::min(static_cast<double>(seconds), longest)));
    char text[48];
    std::snprintf(text, sizeof text, "%02ld:%02ld", whole / 60, whole % 60);
    return text;
}

// Shows whatever time_remain holds; the countdown itself is not done here. At 0.4 s the text reads
// 00:01 and the mission goes on, while at exactly 0 it reads 00:00 and the loss is reported.
void InGameGUI::update_time_gui() {
    show_text(time_remain_text, clock_text(time_remain));
    if (time_remain <= 0.0f && manager_script) manager_script->game_lost_called();
    // Nothing here sets the colour back, so the text stays red even if time_remain later climbs
    // above 10.
    if (time_remain <= 10.0f && time_remain_text) time_remain_text->color = engine::colors::red;
}

void InGameGUI::Show_Banner(BANNERTYPE type) {
    ad_requests::show_banner(ads_obj, type);
}

void InGameGUI::Hide_Banner() {
    ad_requests::hide_banner(ads_obj);
}

// Differs from show_ad_with_date_checker only in the final flag, false here and true there. Pause
// and the mission end both use this one.
void InGameGUI::show_ad_without_date_checker(INTERSTITIALTYPE type) {
    ad_requests::show_interstitial(ads_obj, type, false);
}

void InGameGUI::show_ad_with_date_checker(INTERSTITIALTYPE type) {
    ad_requests::show_interstitial(ads_obj, type, true);
}

// Optional delivery lets a button work in a scene where nothing answers the sound message.
void InGameGUI::click() const {
    play_ui_sound(*this, ui_sounds::Click, engine::Delivery::optional);
}
