#include "mission/game_starter.h"

#include <string>

#include "ads/AdPlacements.h"
#include "engine/core/World.h"
#include "kit/EnemyAI.h"
#include "kit/Weapon.h"
#include "mission/EnemyWaveSystem.h"
#include "mission/GameManager.h"
#include "mission/InGameGUI.h"

ENGINE_DESCRIBE(game_starter) {
    t.field("SpawningPoints", &game_starter::SpawningPoints)
        .field("PlayerSpawnedPoint", &game_starter::PlayerSpawnedPoint)
        .field("WaveSystem", &game_starter::WaveSystem)
        .field("once_called", &game_starter::once_called)
        .field("start_panel", &game_starter::start_panel)
        .field("Player", &game_starter::Player)
        .field("WeaponsAvailable", &game_starter::WeaponsAvailable)
        .field("FirstLevelPos", &game_starter::FirstLevelPos)
        .field("ingameguiScript", &game_starter::ingameguiScript)
        .field("ads_obj", &game_starter::ads_obj)
        .field("FireButton", &game_starter::FireButton)
        .field("JoyStick", &game_starter::JoyStick)
        .field("WeaponSwitchButton", &game_starter::WeaponSwitchButton)
        .field("PauseButton", &game_starter::PauseButton)
        .field("ZoomButton", &game_starter::ZoomButton)
        .field("JumpButton", &game_starter::JumpButton)
        .field("CrouchButton", &game_starter::CrouchButton)
        .field("TutorialMian", &game_starter::TutorialMian)
        .field("TutFirstLevel", &game_starter::TutFirstLevel)
        .field("TutSecondLevel", &game_starter::TutSecondLevel)
        .field("JoyStickPanel", &game_starter::JoyStickPanel)
        .field("FirePanel", &game_starter::FirePanel)
        .field("FpsPlayer", &game_starter::FpsPlayer)
        .field("EnemySpawned", &game_starter::EnemySpawned)
        .operation("start_the_game", &game_starter::start_the_game)
        .operation("WeaponSitched", &game_starter::WeaponSitched)
        .operation("Show_Banner", &game_starter::Show_Banner)
        .operation("Hide_Banner", &game_starter::Hide_Banner)
        .operation("show_ad_without_date_checker", &game_starter::show_ad_without_date_checker)
        .operation("show_ad_with_date_checker", &game_starter::show_ad_with_date_checker);
}

namespace {

constexpr const char* first_tutorial_key = "TutFirstLevel";
constexpr const char* second_tutorial_key = "TutSecondLevel";

void set_shown(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (object) object->set_active(shown);
}

engine::SceneObject* game_play_canvas(const engine::Ref<InGameGUI>& hud) {
    return hud ? hud->GamePlayCanvas.get() : nullptr;
}

}  // namespace

void game_starter::created() {
    if (engine::SceneObject* canvas = game_play_canvas(ingameguiScript)) canvas->set_active(false);
    if (start_panel && !start_panel->active_self()) start_panel->set_active(true);
}

void game_starter::activated() {
    if (engine::SceneObject* ads = find_ads_object(world())) ads_obj = ads;
    spawn_player();
    world().clock().set_time_scale(0.0f);
    mark_gift_weapons();
}

void game_starter::started() {
    Show_Banner(BANNERTYPE::LevelLoadBanner);
    if (GameManager::level_no > 1) {
        show_ad_without_date_checker(INTERSTITIALTYPE::LevelStartInterstitial);
    }
    set_shown(FpsPlayer, false);
}

void game_starter::spawn_player() {
    if (!world().prefs().has(first_tutorial_key)) {
        if (FirstLevelPos) place_player_at(*FirstLevelPos);
        if (WaveSystem) WaveSystem->SpawnEnemyForFirstLevel();
        return;
    }
    if (SpawningPoints.empty()) {
        world().log().error("game_starter: the mission has no start points");
        return;
    }
    const int count = static_cast<int>(SpawningPoints.size());
    PlayerSpawnedPoint = world().random().range(0, count);
    engine::SceneObject* point = SpawningPoints[static_cast<std::size_t>(PlayerSpawnedPoint)].get();
    if (point) place_player_at(*point);
    if (WaveSystem) WaveSystem->CheckDistanceAndSpawnEnemyNew(point);
}

void game_starter::place_player_at(const engine::SceneObject& point) {
    if (!Player) return;
    Player->transform().set_position(point.transform().position());
    Player->transform().set_rotation(point.transform().rotation());
    Player->set_active(true);
}

// Slot 0 is the weapon chosen in the shop; slot N is gift weapon N once its level was won.
void game_starter::mark_gift_weapons() {
    for (std::size_t slot = 1; slot < WeaponsAvailable.size(); ++slot) {
        if (!world().prefs().has(std::to_string(slot) + "weapon")) continue;
        if (WeaponsAvailable[slot]) WeaponsAvailable[slot]->haveWeapon = true;
    }
}

void game_starter::start_the_game() {
    if (once_called) return;
    if (engine::SceneObject* canvas = game_play_canvas(ingameguiScript)) canvas->set_active(true);
    Hide_Banner();
    once_called = true;
    world().clock().set_time_scale(1.0f);
    set_shown(start_panel, false);
    set_shown(FpsPlayer, true);
    if (world().prefs().has(first_tutorial_key)) {
        if (!world().prefs().has(second_tutorial_key)) start_second_tutorial();
        if (WaveSystem) WaveSystem->MakeEneiesAllowAttack();
        return;
    }
    start_first_tutorial();
    if (WaveSystem) WaveSystem->MakeEneiesAllowAttack();
    world().prefs().set_int(first_tutorial_key, 1);
}

void game_starter::hide_all_controls() {
    for (const auto* control :
         {&FireButton, &JoyStick, &WeaponSwitchButton, &PauseButton, &ZoomButton, &JumpButton,
          &CrouchButton, &TutorialMian, &TutFirstLevel, &TutSecondLevel}) {
        set_shown(*control, false);
    }
}

// The first mission teaches moving; firing appears once the tutorial enemy has spotted the
// player.
void game_starter::start_first_tutorial() {
    hide_all_controls();
    set_shown(TutorialMian, true);
    set_shown(TutFirstLevel, true);
    set_shown(JoyStickPanel, false);
    set_shown(FirePanel, false);
    set_shown(JoyStickPanel, true);
    set_shown(JoyStick, true);
    EnemySpawned = WaveSystem ? WaveSystem->GiveEnemy() : nullptr;
}

void game_starter::start_second_tutorial() {
    hide_all_controls();
    set_shown(TutorialMian, true);
    set_shown(TutSecondLevel, true);
    set_shown(WeaponSwitchButton, true);
}

void game_starter::WeaponSitched() {
    if (world().prefs().has(second_tutorial_key)) return;
    for (const auto* control :
         {&FireButton, &JoyStick, &WeaponSwitchButton, &PauseButton, &ZoomButton, &JumpButton}) {
        set_shown(*control, true);
    }
    set_shown(CrouchButton, false);
    set_shown(TutorialMian, false);
    world().prefs().set_int(second_tutorial_key, 1);
}

void game_starter::frame() {
    watch_tutorial_enemy();
}

void game_starter::watch_tutorial_enemy() {
    if (!EnemySpawned) return;
    auto ai = EnemySpawned->get_in_tree<kit::EnemyAI>(engine::Search::include_inactive);
    if (ai.empty() || !ai.front()->isenemyfound) return;
    set_shown(JoyStickPanel, false);
    set_shown(FirePanel, true);
    set_shown(FireButton, true);
    EnemySpawned = nullptr;
}

void game_starter::Show_Banner(BANNERTYPE type) {
    if (AdPlacements* ads = ads_partner<AdPlacements>(ads_obj)) ads->ShowBanner(type);
}

void game_starter::Hide_Banner() {
    if (AdPlacements* ads = ads_partner<AdPlacements>(ads_obj)) ads->HideBanner();
}

void game_starter::show_ad_without_date_checker(INTERSTITIALTYPE type) {
    if (AdPlacements* ads = ads_partner<AdPlacements>(ads_obj)) ads->ShowInterstitial(type, false);
}

void game_starter::show_ad_with_date_checker(INTERSTITIALTYPE type) {
    if (AdPlacements* ads = ads_partner<AdPlacements>(ads_obj)) ads->ShowInterstitial(type, true);
}
