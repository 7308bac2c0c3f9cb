#include "mission/InGameGUI.h"
#include "mission/InGameGUIWidgets.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "ads/AdPlacements.h"
#include "engine/core/World.h"
#include "mission/EnemyWaveSystem.h"
#include "mission/GameManager.h"
#include "mission/MakeCrossHairRed.h"
#include "mission/RadarHandler.h"
#include "mission/game_starter.h"
#include "startup/UiSound.h"

bool InGameGUI::IsGiftShown = false;

namespace {

constexpr engine::Color auto_shoot_on_tint = engine::colors::white;
constexpr engine::Color auto_shoot_off_tint{1.0f, 1.0f, 1.0f, 100.0f / 255.0f};

}  // namespace

using hud::set_active;
using hud::show_text;

ENGINE_DESCRIBE(InGameGUI) {
    t.field("is_game_ended", &InGameGUI::is_game_ended)
        .field("game_status", &InGameGUI::game_status)
        .field("soldier_killed", &InGameGUI::soldier_killed)
        .field("head_shot_count", &InGameGUI::head_shot_count)
        .field("infantry_units_killed", &InGameGUI::infantry_units_killed)
        .field("heli_destroyed", &InGameGUI::heli_destroyed)
        .field("total_coins", &InGameGUI::total_coins)
        .field("player_health", &InGameGUI::player_health)
        .field("level_no", &InGameGUI::level_no)
        .field("total_air_strikes", &InGameGUI::total_air_strikes)
        .field("total_medic_packs", &InGameGUI::total_medic_packs)
        .field("store_controller", &InGameGUI::store_controller)
        .field("manager_script", &InGameGUI::manager_script)
        .field("ads_obj", &InGameGUI::ads_obj)
        .field("rocket_remaining", &InGameGUI::rocket_remaining)
        .field("loading_obj", &InGameGUI::loading_obj)
        .field("store_panel", &InGameGUI::store_panel)
        .field("ingame_penel", &InGameGUI::ingame_penel)
        .field("pause_panel", &InGameGUI::pause_panel)
        .field("level_success_panel", &InGameGUI::level_success_panel)
        .field("level_fail_panel", &InGameGUI::level_fail_panel)
        .field("rate_us_panel", &InGameGUI::rate_us_panel)
        .field("want_to_rate", &InGameGUI::want_to_rate)
        .field("share_us_panel", &InGameGUI::share_us_panel)
        .field("share_added_coins", &InGameGUI::share_added_coins)
        .field("doubled_panel", &InGameGUI::doubled_panel)
        .field("reward_panel", &InGameGUI::reward_panel)
        .field("not_enough_panel", &InGameGUI::not_enough_panel)
        .field("scrath_panel", &InGameGUI::scrath_panel)
        .field("air_strike_count", &InGameGUI::air_strike_count)
        .field("medi_kit_count", &InGameGUI::medi_kit_count)
        .field("health_value_count", &InGameGUI::health_value_count)
        .field("health_image", &InGameGUI::health_image)
        .field("enemies_killed_count", &InGameGUI::enemies_killed_count)
        .field("head_shot_count_text", &InGameGUI::head_shot_count_text)
        .field("game_end_enimies_killed_count", &InGameGUI::game_end_enimies_killed_count)
        .field("game_end_total_coins", &InGameGUI::game_end_total_coins)
        .field("double_coins_text", &InGameGUI::double_coins_text)
        .field("time_remain", &InGameGUI::time_remain)
        .field("time_remain_text", &InGameGUI::time_remain_text)
        .field("GiftWeaponPanel", &InGameGUI::GiftWeaponPanel)
        .field("Radar", &InGameGUI::Radar)
        .field("Active", &InGameGUI::Active)
        .field("AutoSHootScript", &InGameGUI::AutoSHootScript)
        .field("OnAutoShootSprite", &InGameGUI::OnAutoShootSprite)
        .field("OffAutoShootSprite", &InGameGUI::OffAutoShootSprite)
        .field("AutoShootImage", &InGameGUI::AutoShootImage)
        .field("WaveSystem", &InGameGUI::WaveSystem)
        .field("Hud", &InGameGUI::Hud)
        .field("GamePlayCanvas", &InGameGUI::GamePlayCanvas)
        .field("GamePLayUiCanvas", &InGameGUI::GamePLayUiCanvas)
        .field("InGameCanvas", &InGameGUI::InGameCanvas)
        .field("StarterScript", &InGameGUI::StarterScript)
        .field("ArmourUpgradedPanel", &InGameGUI::ArmourUpgradedPanel)
        .field("Weapons", &InGameGUI::Weapons)
        .static_field("IsGiftShown", &InGameGUI::IsGiftShown)
        .operation("AutoShootButtonPressed", &InGameGUI::AutoShootButtonPressed)
        .operation("paused_btn_pressed", &InGameGUI::paused_btn_pressed)
        .operation("resume_pressed", &InGameGUI::resume_pressed)
        .operation("restart_btn_pressed", &InGameGUI::restart_btn_pressed)
        .operation("home_btn_pressed", &InGameGUI::home_btn_pressed)
        .operation("start_play", &InGameGUI::start_play)
        .operation("health_changes", &InGameGUI::health_changes)
        .operation("update_soldier_killed", &InGameGUI::update_soldier_killed)
        .operation("update_time_gui", &InGameGUI::update_time_gui)
        .operation("Show_Banner", &InGameGUI::Show_Banner)
        .operation("Hide_Banner", &InGameGUI::Hide_Banner)
        .operation("show_ad_without_date_checker", &InGameGUI::show_ad_without_date_checker)
        .operation("show_ad_with_date_checker", &InGameGUI::show_ad_with_date_checker)
        .operation("game_is_ended", &InGameGUI::game_is_ended)
        .operation("calculate_scores", &InGameGUI::calculate_scores)
        .operation("reward_video_add_coins", &InGameGUI::reward_video_add_coins)
        .operation("success_effect_completed", &InGameGUI::success_effect_completed)
        .operation("next_button_pressed", &InGameGUI::next_button_pressed)
        .operation("buy_button_pressed", &InGameGUI::buy_button_pressed)
        .operation("rate_us_pressed", &InGameGUI::rate_us_pressed)
        .operation("yes_or_no", &InGameGUI::yes_or_no)
        .operation("share_game", &InGameGUI::share_game)
        .operation("simple_share", &InGameGUI::simple_share)
        .operation("share_close_btn", &InGameGUI::share_close_btn)
        .operation("ok_pressed_doubled", &InGameGUI::ok_pressed_doubled)
        .operation("ok_pressed_share_added_coins", &InGameGUI::ok_pressed_share_added_coins)
        .operation("close_reward_panel", &InGameGUI::close_reward_panel)
        .operation("coins_add_pressed", &InGameGUI::coins_add_pressed)
        .operation("open_more_games", &InGameGUI::open_more_games)
        .operation("GiftOkPressed", &InGameGUI::GiftOkPressed)
        .operation("oprn_rate_check", &InGameGUI::oprn_rate_check)
        .operation("check_is_heyzap_avail", &InGameGUI::check_is_heyzap_avail)
        .operation("share_add_coins", &InGameGUI::share_add_coins)
        .operation("air_strike_pressed", &InGameGUI::air_strike_pressed)
        .operation("medi_kit_pressed", &InGameGUI::medi_kit_pressed)
        .operation("refresh_values", &InGameGUI::refresh_values)
        .operation("check_for_rockets", &InGameGUI::check_for_rockets);
}

void InGameGUI::created() {
    auto& prefs = world().prefs();
    if (!prefs.has("AutoShoot")) prefs.set_int("AutoShoot", 1);
    set_auto_shoot(prefs.get_int("AutoShoot") != 0);
    player_health = 100;
    world().screen().never_sleep = true;
    world().screen().orientation = engine::ScreenOrientation::follow_device;
    if (engine::SceneObject* hud_canvas = world().find_with_tag("HudCanvas")) {
        if (auto* handler = hud_canvas->get<RadarHandler>()) Radar = handler->Radar;
    }
    set_active(Radar, true);
}

void InGameGUI::started() {
    level_no = GameManager::level_no;
    if (engine::SceneObject* holder = world().find_with_tag("store_item_controller")) {
        store_controller = engine::component_named(*holder, "store_item_controller");
    }
    manager_script = sibling<GameManager>();
    if (engine::SceneObject* ads = find_ads_object(world())) ads_obj = ads;
    if (!world().prefs().has("video_watched")) world().prefs().set_int("video_watched", 0);
    health_changes(0);
}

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

void InGameGUI::AutoShootButtonPressed() {
    const bool now_on = !Active;
    world().prefs().set_int("AutoShoot", now_on ? 1 : 0);
    set_auto_shoot(now_on);
    click();
}

void InGameGUI::set_play_layers_active(bool active) {
    set_active(Hud, active);
    set_active(GamePlayCanvas, active);
    set_active(GamePLayUiCanvas, active);
}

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

void InGameGUI::leave_to_loading_screen() {
    world().clock().set_time_scale(1.0f);
    set_active(loading_obj, true);
}

void InGameGUI::restart_btn_pressed() {
    leave_to_loading_screen();
    if (loading_obj) {
        loading_obj->send_message("start_loading_loaded", {}, engine::Delivery::receiver_required);
    }
    click();
    world().prefs().set_int("Playing_first_time", 0);
}

void InGameGUI::home_btn_pressed() {
    leave_to_loading_screen();
    if (loading_obj) {
        loading_obj->send_message("start_loading", "main_menu",
                                  engine::Delivery::receiver_required);
    }
    click();
    world().prefs().set_int("Playing_first_time", 0);
}

void InGameGUI::start_play() {
    world().clock().set_time_scale(1.0f);
    world().load_scene(object().scene().build_index());
}

void InGameGUI::health_changes(int overall_damage) {
    // Widened so that no damage figure, however wild, overflows the subtraction.
    const long long health = 100LL - overall_damage;
    if (health_image) {
        health_image->fill_amount = std::clamp(static_cast<float>(health) / 100.0f, 0.0f, 1.0f);
    }
    player_health = static_cast<int>(std::clamp(health, 0LL, 100LL));
    show_text(health_value_count, std::to_string(player_health));
}

void InGameGUI::update_soldier_killed() {
    const std::string kills = std::to_string(GameManager::soldier_killed);
    show_text(enemies_killed_count, kills);
    show_text(game_end_enimies_killed_count, kills);
    show_text(head_shot_count_text, std::to_string(GameManager::head_shot_count));
}

std::string InGameGUI::clock_text(float seconds) {
    // A clock that has run out, or a value that is no time at all, reads as 00:00.
    if (!std::isfinite(seconds) || seconds < 0.0f) seconds = 0.0f;
    const long minutes = static_cast<long>(std::floor(seconds / 60.0f));
    const long rest = std::lround(std::fmod(seconds, 60.0f));
    char text[48];
    std::snprintf(text, sizeof text, "%02ld:%02ld", minutes, rest);
    return text;
}

void InGameGUI::update_time_gui() {
    show_text(time_remain_text, clock_text(time_remain));
    if (time_remain <= 0.0f && manager_script) manager_script->game_lost_called();
    if (time_remain <= 10.0f && time_remain_text) time_remain_text->color = engine::colors::red;
}

void InGameGUI::Show_Banner(BANNERTYPE type) {
    if (AdPlacements* ads = ads_partner<AdPlacements>(ads_obj)) ads->ShowBanner(type);
}

void InGameGUI::Hide_Banner() {
    if (AdPlacements* ads = ads_partner<AdPlacements>(ads_obj)) ads->HideBanner();
}

void InGameGUI::show_ad_without_date_checker(INTERSTITIALTYPE type) {
    if (AdPlacements* ads = ads_partner<AdPlacements>(ads_obj)) ads->ShowInterstitial(type, false);
}

void InGameGUI::show_ad_with_date_checker(INTERSTITIALTYPE type) {
    if (AdPlacements* ads = ads_partner<AdPlacements>(ads_obj)) ads->ShowInterstitial(type, true);
}

void InGameGUI::click() const {
    play_ui_sound(world(), "Click", engine::Delivery::optional);
}
