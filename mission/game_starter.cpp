/*
 * Prepares a mission behind a stopped clock and lets it run once the start operation is called.
 * Activation places the player and the first enemies and sets the time scale to zero;
 * start_the_game sets it back to one, shows the play canvas and lets the enemies attack. Two saved
 * keys, TutFirstLevel and TutSecondLevel, decide between the first tutorial, the second and a
 * plain start. The frame step serves the first tutorial, waiting for its enemy to notice the
 * player.
 */
#include "mission/game_starter.h"

#include <string>

#include "ads/AdRequests.h"
#include "engine/core/Activation.h"
#include "engine/core/World.h"
#include "kit/EnemyAI.h"
#include "kit/Weapon.h"
#include "mission/EnemyWaveSystem.h"
#include "mission/GameManager.h"
#include "mission/InGameGUI.h"
#include "startup/SavedGame.h"

ENGINE_DESCRIBE(game_starter) {
    t.field(ENGINE_NAMED(SpawningPoints))
        .field(ENGINE_NAMED(PlayerSpawnedPoint))
        .field(ENGINE_NAMED(WaveSystem))
        .field(ENGINE_NAMED(once_called))
        .field(ENGINE_NAMED(start_panel))
        .field(ENGINE_NAMED(Player))
        .field(ENGINE_NAMED(WeaponsAvailable))
        .field(ENGINE_NAMED(FirstLevelPos))
        .field(ENGINE_NAMED(ingameguiScript))
        .field(ENGINE_NAMED(ads_obj))
        .field(ENGINE_NAMED(FireButton))
        .field(ENGINE_NAMED(JoyStick))
        .field(ENGINE_NAMED(WeaponSwitchButton))
        .field(ENGINE_NAMED(PauseButton))
        .field(ENGINE_NAMED(ZoomButton))
        .field(ENGINE_NAMED(JumpButton))
        .field(ENGINE_NAMED(CrouchButton))
        .field(ENGINE_NAMED(TutorialMian))
        .field(ENGINE_NAMED(TutFirstLevel))
        .field(ENGINE_NAMED(TutSecondLevel))
        .field(ENGINE_NAMED(JoyStickPanel))
        .field(ENGINE_NAMED(FirePanel))
        .field(ENGINE_NAMED(FpsPlayer))
        .field(ENGINE_NAMED(EnemySpawned))
        .operation(ENGINE_NAMED(start_the_game))
        .operation(ENGINE_NAMED(WeaponSitched))
        .operation(ENGINE_NAMED(Show_Banner))
        .operation(ENGINE_NAMED(Hide_Banner))
        .operation(ENGINE_NAMED(show_ad_without_date_checker))
        .operation(ENGINE_NAMED(show_ad_with_date_checker));
}

namespace {

// Gives null when there is no HUD or it has no canvas, so callers need a single test.
engine::SceneObject* game_play_canvas(const engine::Ref<InGameGUI>& hud) {
    return hud ? hud->GamePlayCanvas.get() : nullptr;
}

}  // namespace

void game_starter::created() {
    if (engine::SceneObject* canvas = game_play_canvas(ingameguiScript)) canvas->set_active(false);
    if (start_panel && !start_panel->active_self()) start_panel->set_active(true);
}

void game_starter::activated() {
    // When the search finds nothing, the object assigned in the scene stays in use.
    if (engine::SceneObject* ads = find_ads_object(world())) ads_obj = ads;
    spawn_player();
    // Stays at zero until start_the_game; this has to be undone there or the mission never moves.
    world().clock().set_time_scale(0.0f);
    mark_gift_weapons();
}

void game_starter::started() {
    Show_Banner(BANNERTYPE::LevelLoadBanner);
    if (GameManager::level_no > 1) {
        show_ad_without_date_checker(INTERSTITIALTYPE::LevelStartInterstitial);
    }
    // Switched on again by start_the_game, so this object is off while the start panel waits.
    engine::set_active(FpsPlayer, false);
}

void game_starter::spawn_player() {
    // The key is written at the end of the first start_the_game, so it is still absent here on the
    // first mission, and both methods take their first-mission branch together.
    if (!saved::TutFirstLevel.present(world().prefs())) {
        if (FirstLevelPos) place_player_at(*FirstLevelPos);
        if (WaveSystem) WaveSystem->SpawnEnemyForFirstLevel();
        return;
    }
    if (SpawningPoints.empty()) {
        world().log().error("game_starter: the mission has no start points");
        return;
    }
    const int count = static_cast<int>(SpawningPoints.size());
    // The upper bound is exclusive: with four points the pick is 0 to 3, which is a valid index.
    PlayerSpawnedPoint = world().random().range(0, count);
    engine::SceneObject* point = SpawningPoints[static_cast<std::size_t>(PlayerSpawnedPoint)].get();
    if (point) place_player_at(*point);
    if (WaveSystem) WaveSystem->CheckDistanceAndSpawnEnemyNew(point);
}

void game_starter::place_player_at(const engine::SceneObject& point) {
    if (!Player) return;
    // Position and rotation are set before the object is switched on, so it becomes active already
    // standing at its point.
    Player->transform().set_position(point.transform().position());
    Player->transform().set_rotation(point.transform().rotation());
    Player->set_active(true);
}

// Slot 0 is the weapon chosen in the shop; slot N is gift weapon N once its level was won.
void game_starter::mark_gift_weapons() {
    for (std::size_t slot = 1; slot < WeaponsAvailable.size(); ++slot) {
        if (!saved::gift_weapon(static_cast<int>(slot)).present(world().prefs())) continue;
        // The flag is only ever raised here; a weapon without a saved key keeps whatever value it
        // had.
        if (WeaponsAvailable[slot]) WeaponsAvailable[slot]->haveWeapon = true;
    }
}

void game_starter::start_the_game() {
    // Needed for more than saving work: the first run writes TutFirstLevel, so a second run in the
    // same mission would find it present and start the second tutorial on top of the first.
    if (once_called) return;
    if (engine::SceneObject* canvas = game_play_canvas(ingameguiScript)) canvas->set_active(true);
    Hide_Banner();
    once_called = true;
    world().clock().set_time_scale(1.0f);
    engine::set_active(start_panel, false);
    engine::set_active(FpsPlayer, true);
    if (saved::TutFirstLevel.present(world().prefs())) {
        // TutSecondLevel is written by WeaponSitched, not here, so this tutorial comes back on
        // each later start until the player has switched weapons.
        if (!saved::TutSecondLevel.present(world().prefs())) start_second_tutorial();
        if (WaveSystem) WaveSystem->MakeEneiesAllowAttack();
        return;
    }
    start_first_tutorial();
    if (WaveSystem) WaveSystem->MakeEneiesAllowAttack();
    saved::TutFirstLevel.set(world().prefs(), 1);
}

// The list also holds the tutorial root and both tutorial pages, so a tutorial must call this
// first and then switch on what it needs. The joystick and fire panels are not in it and are
// handled by the first tutorial itself.
void game_starter::hide_all_controls() {
    for (const auto* control :
         {&FireButton, &JoyStick, &WeaponSwitchButton, &PauseButton, &ZoomButton, &JumpButton,
          &CrouchButton, &TutorialMian, &TutFirstLevel, &TutSecondLevel}) {
        engine::set_active(*control, false);
    }
}

// The first mission teaches moving; firing appears once the tutorial enemy has spotted the
// player.
void game_starter::start_first_tutorial() {
    hide_all_controls();
    engine::set_active(TutorialMian, true);
    engine::set_active(TutFirstLevel, true);
    engine::set_active(JoyStickPanel, false);
    engine::set_active(FirePanel, false);
    engine::set_active(JoyStickPanel, true);
    engine::set_active(JoyStick, true);
    // Storing the enemy is what arms watch_tutorial_enemy; with null the fire button is not
    // revealed by that path.
    EnemySpawned = WaveSystem ? WaveSystem->GiveEnemy() : nullptr;
}

// Leaves the weapon switch as the one control shown from the list; using it leads to
// WeaponSitched, which brings the others back.
void game_starter::start_second_tutorial() {
    hide_all_controls();
    engine::set_active(TutorialMian, true);
    engine::set_active(TutSecondLevel, true);
    engine::set_active(WeaponSwitchButton, true);
}

void game_starter::WeaponSitched() {
    // Once the key is saved, later weapon switches leave the controls as they are.
    if (saved::TutSecondLevel.present(world().prefs())) return;
    for (const auto* control :
         {&FireButton, &JoyStick, &WeaponSwitchButton, &PauseButton, &ZoomButton, &JumpButton}) {
        engine::set_active(*control, true);
    }
    // Crouch is left out of the list above and kept off, so it stays hidden after the tutorial
    // ends.
    engine::set_active(CrouchButton, false);
    engine::set_active(TutorialMian, false);
    saved::TutSecondLevel.set(world().prefs(), 1);
}

void game_starter::frame() {
    watch_tutorial_enemy();
}

void game_starter::watch_tutorial_enemy() {
    if (!EnemySpawned) return;
    // Inactive objects are searched too, so the enemy's AI is found even while its object is
    // switched off.
    auto ai = EnemySpawned->get_in_tree<kit::EnemyAI>(engine::Search::include_inactive);
    if (ai.empty() || !ai.front()->isenemyfound) return;
    engine::set_active(JoyStickPanel, false);
    engine::set_active(FirePanel, true);
    engine::set_active(FireButton, true);
    // Forgetting the enemy makes this a one-time step; otherwise the panels would be switched
    // again on every later frame.
    EnemySpawned = nullptr;
}

void game_starter::Show_Banner(BANNERTYPE type) {
    ad_requests::show_banner(ads_obj, type);
}

void game_starter::Hide_Banner() {
    ad_requests::hide_banner(ads_obj);
}

// Differs from show_ad_with_date_checker only in the last argument passed on.
void game_starter::show_ad_without_date_checker(INTERSTITIALTYPE type) {
    ad_requests::show_interstitial(ads_obj, type, false);
}

void game_starter::show_ad_with_date_checker(INTERSTITIALTYPE type) {
    ad_requests::show_interstitial(ads_obj, type, true);
}
