#include "mission/reward_video_interface.h"

#include <string>

#include "engine/core/World.h"
#include "mission/EnemyWaveSystem.h"
#include "mission/InGameGUI.h"
#include "mission/InGameGUIWidgets.h"
#include "startup/CounterDisplays.h"
#include "startup/SavedGame.h"

using engine::set_active;

ENGINE_DESCRIBE(reward_video_interface) {
    t.field(ENGINE_NAMED(is_double_coins))
        .field(ENGINE_NAMED(is_any_panel_to_enable))
        .field(ENGINE_NAMED(random_coins_or_not))
        .field(ENGINE_NAMED(how_much_coins_to_give))
        .field(ENGINE_NAMED(random_range_start))
        .field(ENGINE_NAMED(random_range_end))
        .field(ENGINE_NAMED(panel_to_enable_for_reward))
        .field(ENGINE_NAMED(coins_text))
        .field(ENGINE_NAMED(IsUnlockLevels))
        .field(ENGINE_NAMED(IsUnlockCarsOrWeapons))
        .field(ENGINE_NAMED(num))
        .field(ENGINE_NAMED(IsGetAmmoButton))
        .field(ENGINE_NAMED(PanelToOffAfterAd_GetAmmo))
        .field(ENGINE_NAMED(WaveSystem))
        .field(ENGINE_NAMED(LevelSelection))
        .field(ENGINE_NAMED(Ads_Obj))
        .field(ENGINE_NAMED(ingameGUI_script))
        .operation(ENGINE_NAMED(double_coins_pressed))
        .operation(ENGINE_NAMED(VideoAdCompleted))
        .operation(ENGINE_NAMED(panel_close_button))
        .operation(ENGINE_NAMED(Weaponpanel_close_button))
        .operation(ENGINE_NAMED(OffPanelIfAdGetAmmoNotAvailable))
        .operation(ENGINE_NAMED(MakeEnemiesAllowAttack));
}

// The first flag that is set decides what the button offers.
reward_video_interface::Offer reward_video_interface::offer() const {
    if (is_double_coins) return Offer::double_coins;
    if (is_any_panel_to_enable || IsUnlockLevels || IsUnlockCarsOrWeapons) {
        return Offer::coins_or_unlock;
    }
    if (IsGetAmmoButton) return Offer::in_mission;
    return Offer::none;
}

bool reward_video_interface::video_ready() const {
    RewardedVideos* videos = ads_partner<RewardedVideos>(Ads_Obj);
    return videos && videos->IsRewardedVideiLoaded_Victory();
}

bool reward_video_interface::internet() const {
    return world().app().network_reachable();
}

// Without internet no video can come: an ordinary offer hides itself, the in-mission offer
// hides its panel unless a video is already there.
void reward_video_interface::hide_while_offline() {
    if (!IsGetAmmoButton) {
        object().set_active(false);
    } else if (!video_ready()) {
        set_active(PanelToOffAfterAd_GetAmmo, false);
    }
}

void reward_video_interface::activated() {
    Ads_Obj = find_ads_object(world());
    if (!internet()) hide_while_offline();
    if (Ads_Obj && !IsUnlockLevels && !IsUnlockCarsOrWeapons && IsGetAmmoButton && !video_ready()) {
        set_active(PanelToOffAfterAd_GetAmmo, false);
    }
}

void reward_video_interface::started() {
    if (!internet()) hide_while_offline();
}

void reward_video_interface::double_coins_pressed() {
    switch (offer()) {
        case Offer::double_coins:
            object().set_active(false);
            ask_for_video(true);
            return;
        case Offer::coins_or_unlock:
            object().set_active(false);
            ask_for_video(false);
            return;
        case Offer::in_mission: {
            set_active(PanelToOffAfterAd_GetAmmo, false);
            if (!Ads_Obj) return;
            const bool video_coming = video_ready();
            ask_for_video(true);
            hold_wave();
            // With no video to play the offer is over at once, and the wave may fire again.
            if (!video_coming) release_wave();
            return;
        }
        case Offer::none:
            return;
    }
}

// The button is recorded after the request, so it stays recorded even when no video played.
void reward_video_interface::ask_for_video(bool victory_video) {
    RewardedVideos* videos = ads_partner<RewardedVideos>(Ads_Obj);
    if (!videos) return;
    if (victory_video) {
        videos->ShowRewardVideoAd_Victory();
    } else {
        videos->ShowRewardVideoAd_NotEnoughCoins();
    }
    videos->set_rewarded_target(&object());
}

void reward_video_interface::hold_wave() {
    if (WaveSystem) WaveSystem->StopAllEnemies();
    holds_wave_ = true;
}

// Letting the enemies fire again leaves the wave's kill count as it is.
void reward_video_interface::release_wave() {
    if (WaveSystem) WaveSystem->StartAllEnemies();
    holds_wave_ = false;
}

void reward_video_interface::VideoAdCompleted() {
    if (is_double_coins) {
        pay_double_coins();
    } else if (is_any_panel_to_enable) {
        give_coins();
    } else if (IsUnlockLevels) {
        unlock_level();
    } else if (IsUnlockCarsOrWeapons) {
        unlock_weapon();
    } else if (IsGetAmmoButton) {
        release_wave();
        set_active(PanelToOffAfterAd_GetAmmo, false);
    }
}

// A skipped or failed video grants nothing; the in-mission offer gives the wave back its fire,
// which would otherwise stay held for the rest of the mission.
void reward_video_interface::video_ended_without_reward() {
    if (holds_wave_) release_wave();
}

// Outside a mission there is no award to pay again.
void reward_video_interface::pay_double_coins() {
    ingameGUI_script = world().find_component<InGameGUI>();
    if (ingameGUI_script) ingameGUI_script->reward_video_add_coins();
    object().set_active(false);
}

void reward_video_interface::give_coins() {
    set_active(panel_to_enable_for_reward, true);
    const int coins = random_coins_or_not
                          ? world().random().range(random_range_start, random_range_end)
                          : how_much_coins_to_give;
    hud::show_text(coins_text, std::to_string(coins));
    auto& prefs = world().prefs();
    saved::total_coins.set(prefs, saved::total_coins.get(prefs) + coins);
    refresh_counter_displays(world());
}

void reward_video_interface::unlock_level() {
    auto& prefs = world().prefs();
    saved::levels_unlocked.set(prefs, saved::levels_unlocked.get(prefs) + 1);
    set_active(panel_to_enable_for_reward, true);
    set_active(LevelSelection, false);
}

// The unlocked weapon becomes the selected one.
void reward_video_interface::unlock_weapon() {
    set_active(panel_to_enable_for_reward, true);
    auto& prefs = world().prefs();
    saved::weapons_unlocked(num).set(prefs, 1);
    saved::weapon_sel_1.set(prefs, num);
}

void reward_video_interface::panel_close_button() {
    set_active(panel_to_enable_for_reward, false);
}

void reward_video_interface::Weaponpanel_close_button() {
    set_active(panel_to_enable_for_reward, false);
}

void reward_video_interface::OffPanelIfAdGetAmmoNotAvailable() {
    set_active(PanelToOffAfterAd_GetAmmo, false);
}

void reward_video_interface::MakeEnemiesAllowAttack() {
    if (IsGetAmmoButton) release_wave();
}
