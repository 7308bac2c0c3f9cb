#pragma once

#include "ads/AdPlacements.h"
#include "engine/core/Reflection.h"
#include "engine/ui/Widgets.h"

class EnemyWaveSystem;
class InGameGUI;

// An offer button that pays for watching a rewarded video: doubling a won mission's coins, a
// coin gift, the next level, a weapon, or, inside a mission, holding the wave's fire while the
// video plays. The scene's flags choose the offer. Pressing asks the ad manager for the video
// and records the button as the one to reward; the reward comes only when the video has been
// watched to the end.
class reward_video_interface : public engine::Component, public RewardedOffer {
public:
    ENGINE_DESCRIBED(reward_video_interface)

    using ObjectRef = engine::Ref<engine::SceneObject>;

    bool is_double_coins = false;
    bool is_any_panel_to_enable = false;
    bool random_coins_or_not = false;
    int how_much_coins_to_give = 10;
    int random_range_start = 0;
    int random_range_end = 10;
    ObjectRef panel_to_enable_for_reward;
    engine::Ref<engine::Text> coins_text;
    bool IsUnlockLevels = false;
    bool IsUnlockCarsOrWeapons = false;
    int num = 0;
    bool IsGetAmmoButton = false;
    ObjectRef PanelToOffAfterAd_GetAmmo;
    engine::Ref<EnemyWaveSystem> WaveSystem;
    ObjectRef LevelSelection;
    ObjectRef Ads_Obj;
    engine::Ref<InGameGUI> ingameGUI_script;

    void activated() override;
    void started() override;

    void double_coins_pressed();
    void VideoAdCompleted() override;
    void video_ended_without_reward() override;
    void panel_close_button();
    void Weaponpanel_close_button();
    void OffPanelIfAdGetAmmoNotAvailable();
    void MakeEnemiesAllowAttack();

private:
    enum class Offer { none, double_coins, coins_or_unlock, in_mission };

    Offer offer() const;
    bool video_ready() const;
    bool internet() const;
    void hide_while_offline();
    void ask_for_video(bool victory_video);
    void hold_wave();
    void release_wave();
    void pay_double_coins();
    void give_coins();
    void unlock_level();
    void unlock_weapon();

    // The in-mission offer holds the wave's fire from its press until the video ends.
    bool holds_wave_ = false;
};
