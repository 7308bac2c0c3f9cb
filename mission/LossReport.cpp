/*
 * Fills the failure panel's texts on every activation, from the player's health and GameManager's
 * kill count, skipping unset ones.
 */
#include "mission/LossReport.h"

#include <string>

#include "language/Language_Changer_Manager.h"
#include "mission/GameManager.h"

ENGINE_DESCRIBE(LossReport) {
    t.field(ENGINE_NAMED(player))
        .field(ENGINE_NAMED(cause_text))
        .field(ENGINE_NAMED(enemies_killed_text));
}

void LossReport::activated() {
    // Without a player set, the cause shown is the time running out.
    const bool killed = player && player->is_dead();
    if (cause_text) cause_text->text = translated_words(killed ? killed_words : out_of_time_words);
    if (enemies_killed_text)
        enemies_killed_text->text = std::to_string(GameManager::soldier_killed);
}
