/*
 * Loads the level's time limit into the HUD at the start, then takes each frame's scaled step off
 * it until the time is up or the mission ends. The remaining time itself lives in the HUD.
 */
#include "mission/MissionClock.h"

#include <algorithm>

#include "engine/core/World.h"
#include "mission/GameManager.h"
#include "mission/InGameGUI.h"

ENGINE_DESCRIBE(MissionClock) {
    t.field(ENGINE_NAMED(ingame_gui)).field(ENGINE_NAMED(time_limits));
}

// A level without a limit in the table keeps the time the scene gave the HUD.
void MissionClock::started() {
    if (!ingame_gui) return;
    const int level = GameManager::level_no;
    if (level > 0 && static_cast<std::size_t>(level) < time_limits.size()) {
        ingame_gui->time_remain = time_limits[static_cast<std::size_t>(level)];
    }
    ingame_gui->update_time_gui();
}

bool MissionClock::running() const {
    return ingame_gui && !ingame_gui->is_game_ended && ingame_gui->time_remain > 0.0f;
}

void MissionClock::frame() {
    const float step = world().clock().scaled_step();
    if (step <= 0.0f || !running()) return;
    // With 0.01 s left and a step of 0.02 this stops at 0, not below; that zero is still shown
    // before running() turns false.
    ingame_gui->time_remain = std::max(0.0f, ingame_gui->time_remain - step);
    ingame_gui->update_time_gui();
}
