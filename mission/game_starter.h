#pragma once

#include <vector>

#include "ads/AdPlacements.h"
#include "engine/core/Reflection.h"

class EnemyWaveSystem;
class InGameGUI;

namespace kit {
class Weapon;
}

// Sets up a mission while its scene loads: puts the player at a start point, has the wave
// system place the first enemies, marks the earned gift weapons and holds the game clock behind
// the start panel. The start button releases the clock and the enemies, and on the player's
// first two missions ever runs the tutorials that reveal the touch controls step by step.
class game_starter : public engine::Component {
public:
    ENGINE_DESCRIBED(game_starter)

    std::vector<engine::Ref<engine::SceneObject>> SpawningPoints;
    int PlayerSpawnedPoint = 0;
    engine::Ref<EnemyWaveSystem> WaveSystem;
    bool once_called = false;
    engine::Ref<engine::SceneObject> start_panel;
    engine::Ref<engine::SceneObject> Player;
    std::vector<engine::Ref<kit::Weapon>> WeaponsAvailable;
    engine::Ref<engine::SceneObject> FirstLevelPos;
    engine::Ref<InGameGUI> ingameguiScript;
    engine::Ref<engine::SceneObject> ads_obj;
    engine::Ref<engine::SceneObject> FireButton;
    engine::Ref<engine::SceneObject> JoyStick;
    engine::Ref<engine::SceneObject> WeaponSwitchButton;
    engine::Ref<engine::SceneObject> PauseButton;
    engine::Ref<engine::SceneObject> ZoomButton;
    engine::Ref<engine::SceneObject> JumpButton;
    engine::Ref<engine::SceneObject> CrouchButton;
    engine::Ref<engine::SceneObject> TutorialMian;
    engine::Ref<engine::SceneObject> TutFirstLevel;
    engine::Ref<engine::SceneObject> TutSecondLevel;
    engine::Ref<engine::SceneObject> JoyStickPanel;
    engine::Ref<engine::SceneObject> FirePanel;
    engine::Ref<engine::SceneObject> FpsPlayer;
    engine::Ref<engine::SceneObject> EnemySpawned;

    void created() override;
    void activated() override;
    void started() override;
    void frame() override;

    void start_the_game();
    void WeaponSitched();
    void Show_Banner(BANNERTYPE type);
    void Hide_Banner();
    void show_ad_without_date_checker(INTERSTITIALTYPE type);
    void show_ad_with_date_checker(INTERSTITIALTYPE type);

private:
    void spawn_player();
    void place_player_at(const engine::SceneObject& point);
    void mark_gift_weapons();
    void hide_all_controls();
    void start_first_tutorial();
    void start_second_tutorial();
    void watch_tutorial_enemy();
};
