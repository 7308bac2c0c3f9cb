#pragma once

#include "engine/core/Reflection.h"
#include "kit/MissionHooks.h"

class EnemyWaveSystem;

// Decides that a mission is over and hands the result to the HUD beside it. Also holds the
// values the menu, the mission and the shops share for the whole run: the level being played,
// the weapon whose upgrade page is open, and the mission's kill counters.
class GameManager : public engine::Component, public kit::PlayerDeathHandler {
public:
    ENGINE_DESCRIBED(GameManager)

    static int level_no;
    static int weapon_upgrade_no;
    static int soldier_killed;
    static int head_shot_count;
    static int humvee_destroyed;
    static int heli_destroyed;

    bool game_end_called = false;
    bool is_game_status = false;
    engine::Ref<EnemyWaveSystem> WaveSystem;

    // Back to the values of a fresh launch (level 1, no upgrade page, counters 0).
    static void reset_run();

    void started() override;

    void CallGameWon();
    void CallGameFail() override;
    void game_lost_called();
    void game_won_called();
    void player_dead();
    void call_game_end();
    void send_msg_for_game_end();
    bool is_game_ended() const;
    // The kit reports a hit on an enemy's head.
    void head_shot();

    static constexpr float game_end_delay = 0.4f;
};
