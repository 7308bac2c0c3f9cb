// The mission end of the HUD: the result, the award, the unlocks and grants, the end panels.
#include <string>

#include "contracts/SavedGame.h"
#include "engine/core/World.h"
#include "engine/prefs/PreferenceStore.h"
#include "mission/GameManager.h"
#include "mission/InGameGUI.h"
#include "mission/InGameGUIWidgets.h"
#include "mission/MissionAward.h"
#include "mission/game_starter.h"

using engine::set_active;

// Only the first call decides the result: later calls still clear Playing_first_time, then return
// at the flag, so a mission is scored and paid once.
void InGameGUI::game_is_ended(bool status) {
    saved::Playing_first_time.set(world().prefs(), 0);
    if (is_game_ended) return;
    is_game_ended = true;
    game_status = status;
    // The tallies are read when the delay is over, so whatever GameManager counts in the meantime
    // is still paid.
    call_after(end_sequence_delay, [this] { calculate_scores(); });
}

void InGameGUI::calculate_scores() {
    hide_play_for_end();
    Show_Banner(BANNERTYPE::LevelEndBanner);
    show_ad_without_date_checker(INTERSTITIALTYPE::LevelEndInterstitial);
    soldier_killed = GameManager::soldier_killed;
    head_shot_count = GameManager::head_shot_count;
    infantry_units_killed = GameManager::humvee_destroyed;
    heli_destroyed = GameManager::heli_destroyed;
    // One draw serves every soldier of the mission. The upper end of the range is excluded, hence
    // the + 1 that lets 24 come up.
    const int coins_per_soldier =
        world().random().range(min_coins_per_soldier, max_coins_per_soldier + 1);
    // With a draw of 22, 10 soldiers, 3 head shots, 1 infantry unit and 1 helicopter pay 220 + 15
    // + 5 + 10 = 250.
    total_coins =
        mission_award({soldier_killed, head_shot_count, infantry_units_killed, heli_destroyed},
                      coins_per_soldier);
    // This must come before pay_win, which raises levels_unlocked. Winning level 4 with 4 unlocked
    // adds 5 * 4 + 20 = 40; after the unlock the test would compare 4 with 5 and add nothing.
    if (level_no >= saved::levels_unlocked.get(world().prefs())) {
        total_coins += first_completion_bonus(level_no);
    }
    // A lost mission leaves before pay_win, so its total_coins never reaches the saved balance.
    if (!game_status) {
        show_end_panel(level_fail_panel.get());
        return;
    }
    pay_win();
    // A won mission's pay is the progress a player would least like to lose.
    world().prefs().mark_safe_moment();
    show_end_panel(level_success_panel.get());
    show_award();
    if (GameManager::level_no > 3) oprn_rate_check();
}

void InGameGUI::hide_play_for_end() {
    suspend_auto_shoot();
    set_active(Weapons, false);
    // set_active copes with an empty object, but StarterScript is itself dereferenced here and
    // needs its own check.
    if (StarterScript) set_active(StarterScript->FpsPlayer, false);
    set_play_layers_active(false);
}

// The award, the unlock and the grants of a win are one change of the save: a kill halfway
// through must not leave the coins paid without the next level, or the reverse.
void InGameGUI::pay_win() {
    auto& prefs = world().prefs();
    engine::PreferenceStore::Transaction award(prefs);
    saved::total_coins.set(prefs, saved::total_coins.get(prefs) + total_coins);
    unlock_next_level();
    grant_gift_weapon();
    grant_armour_step();
}

// Replaying a level below the unlocked count changes nothing. The count moves by one per win, so
// the air strikes are granted once, on the step from 9 to 10.
void InGameGUI::unlock_next_level() {
    auto& prefs = world().prefs();
    const int unlocked = saved::levels_unlocked.get(prefs);
    if (level_no < unlocked) return;
    // Reaching level 10 is the moment the air strikes have been introduced for.
    if (unlocked == 9) saved::air_strike_count.set(prefs, saved::air_strike_count.get(prefs) + 3);
    saved::levels_unlocked.set(prefs, unlocked + 1);
}

void InGameGUI::grant_gift_weapon() {
    const int level = GameManager::level_no;
    const auto gift = saved::gift_weapon(level);
    // The sign is tested before the cast, as a negative level would turn into a huge index.
    const bool has_panel = level >= 0 && static_cast<std::size_t>(level) < GiftWeaponPanel.size() &&
                           GiftWeaponPanel[static_cast<std::size_t>(level)];
    // The entry's mere presence marks the gift as given, whatever its value.
    if (gift.present(world().prefs()) || !has_panel) {
        IsGiftShown = false;
        return;
    }
    show_reward_panel(*GiftWeaponPanel[static_cast<std::size_t>(level)]);
    gift.set(world().prefs(), 1);
}

void InGameGUI::grant_armour_step() {
    auto& prefs = world().prefs();
    const int won_missions = saved::RunningLevel.get_or_first_start(prefs) + 1;
    saved::RunningLevel.set(prefs, won_missions);
    // Every sixth win, replays included, raises the armour by a tenth of its current value, so
    // steps compound: 100 becomes 110, then 121. A missing panel does not hold the step back.
    if (won_missions % 6 != 0) return;
    if (ArmourUpgradedPanel) show_reward_panel(*ArmourUpgradedPanel);
    const float armour = saved::PlayerArmour.get_or_first_start(prefs);
    saved::PlayerArmour.set(prefs, armour + armour * 0.1f);
}

// A reward panel sits in front of the camera, so the HUD canvas moves to camera space and the
// radar, which would draw over it, goes away.
void InGameGUI::show_reward_panel(engine::SceneObject& panel) {
    IsGiftShown = true;
    set_active(Radar, false);
    if (InGameCanvas) {
        if (auto* canvas = InGameCanvas->get<engine::Canvas>()) {
            canvas->render_mode = engine::RenderMode::screen_camera;
        }
    }
    panel.set_active(true);
}

void InGameGUI::show_end_panel(engine::SceneObject* panel) {
    // A tutorial's hint has nothing more to teach once the mission is over.
    if (StarterScript) set_active(StarterScript->TutorialMian, false);
    set_active(ingame_penel, false);
    set_active(pause_panel, false);
    set_active(scrath_panel, false);
    if (panel) panel->set_active(true);
}

void InGameGUI::show_award() {
    hud::show_text(game_end_total_coins, std::to_string(total_coins));
    hud::show_text(game_end_enimies_killed_count, std::to_string(GameManager::soldier_killed));
    hud::show_text(game_end_vehicles_destroyed,
                   std::to_string(infantry_units_killed) + " / " + std::to_string(heli_destroyed));
}

// pay_win has already saved total_coins once, so adding it again makes the double. Doubling must
// wait until after the save: 250 paid plus 250 here gives the 500 shown, whereas doubling first
// would pay 750.
void InGameGUI::reward_video_add_coins() {
    auto& prefs = world().prefs();
    saved::total_coins.set(prefs, saved::total_coins.get(prefs) + total_coins);
    set_active(doubled_panel, true);
    total_coins *= 2;
    hud::show_text(double_coins_text, std::to_string(total_coins));
    hud::show_text(game_end_total_coins, std::to_string(total_coins));
}
