/*
 * Keeps the mission's counters and ends the mission. The counters are static, so the wave system
 * and the menus reach them without an instance. An ending takes one of two routes to the HUD on
 * the same object: CallGameWon and CallGameFail send the result at once, while game_won_called,
 * game_lost_called and player_dead store it in is_game_status and go through call_game_end, which
 * asks for a radio line and sends after game_end_delay. Only the second route sets
 * game_end_called, which is what is_game_ended returns.
 */
#include "mission/GameManager.h"

#include "contracts/GameTags.h"
#include "engine/core/World.h"
#include "kit/MissionHooks.h"
#include "mission/EnemyWaveSystem.h"
#include "mission/InGameGUI.h"
#include "mission/interactive_sound_player.h"

int GameManager::level_no = 1;
int GameManager::weapon_upgrade_no = 0;
int GameManager::soldier_killed = 0;
int GameManager::head_shot_count = 0;
int GameManager::humvee_destroyed = 0;
int GameManager::heli_destroyed = 0;

ENGINE_DESCRIBE(GameManager) {
    t.static_field(ENGINE_NAMED(level_no))
        .static_field(ENGINE_NAMED(weapon_upgrade_no))
        .static_field(ENGINE_NAMED(soldier_killed))
        .static_field(ENGINE_NAMED(head_shot_count))
        .static_field(ENGINE_NAMED(humvee_destroyed))
        .static_field(ENGINE_NAMED(heli_destroyed))
        .field(ENGINE_NAMED(game_end_called))
        .field(ENGINE_NAMED(is_game_status))
        .field(ENGINE_NAMED(WaveSystem))
        .operation(ENGINE_NAMED(CallGameWon))
        .operation(ENGINE_NAMED(CallGameFail))
        .operation(ENGINE_NAMED(game_lost_called))
        .operation(ENGINE_NAMED(game_won_called))
        .operation(ENGINE_NAMED(player_dead))
        .operation(ENGINE_NAMED(call_game_end))
        .operation(ENGINE_NAMED(send_msg_for_game_end))
        .operation(ENGINE_NAMED(is_game_ended))
        .receives(kit::mission_messages::head_shot, &GameManager::head_shot)
        .run_reset(&GameManager::reset_run)
        .sends(hud_messages::game_is_ended, engine::own_object)
        .sends(radio::play_mission_accomplished, engine::tagged(tags::interactive_sound))
        .sends(radio::play_generic_mission_fail, engine::tagged(tags::interactive_sound))
        .sends(radio::play_head_shot, engine::tagged(tags::interactive_sound));
}

void GameManager::reset_run() {
    level_no = 1;
    weapon_upgrade_no = 0;
    soldier_killed = 0;
    head_shot_count = 0;
    humvee_destroyed = 0;
    heli_destroyed = 0;
}

// Only the per-mission counts restart here. The level number must survive a mission's start, since
// the wave system picks its tables by it; reset_run puts that back to 1 as well.
void GameManager::started() {
    soldier_killed = 0;
    head_shot_count = 0;
    humvee_destroyed = 0;
    heli_destroyed = 0;
}

// The HUD beside this component takes only the first result it is given, so the two endings
// that arrive from the kit and the wave system go straight to it.
void GameManager::CallGameWon() {
    send(&object(), hud_messages::game_is_ended, true, engine::Delivery::receiver_required);
}

void GameManager::CallGameFail() {
    // Enemies switched off earlier are made active again before the HUD hears of the loss.
    if (WaveSystem) WaveSystem->MakeAllEnemies(true);
    send(&object(), hud_messages::game_is_ended, false, engine::Delivery::receiver_required);
}

void GameManager::game_lost_called() {
    is_game_status = false;
    call_game_end();
}

void GameManager::game_won_called() {
    is_game_status = true;
    call_game_end();
}

void GameManager::player_dead() {
    is_game_status = false;
    call_game_end();
}

void GameManager::call_game_end() {
    // The flag keeps a later ending from starting a second timer or a second radio line.
    if (game_end_called) return;
    game_end_called = true;
    call_after(game_end_delay, [this] { send_msg_for_game_end(); });
    send(world().find_with_tag(tags::interactive_sound),
         is_game_status ? radio::play_mission_accomplished : radio::play_generic_mission_fail,
         engine::Delivery::receiver_required);
}

void GameManager::send_msg_for_game_end() {
    send(&object(), hud_messages::game_is_ended, is_game_status,
         engine::Delivery::receiver_required);
}

bool GameManager::is_game_ended() const {
    return game_end_called;
}

void GameManager::head_shot() {
    // This leaves soldier_killed alone; the wave system counts the kill itself when the death is
    // reported.
    ++head_shot_count;
    send(world().find_with_tag(tags::interactive_sound), radio::play_head_shot,
         engine::Delivery::receiver_required);
}
