/*
 * Turns the count of unlocked levels into a limit for one mission, and dresses a single slot by
 * comparing its level with that limit. A slot is a pair, a button and a lock overlay at the same
 * index of two lists, and the two are switched oppositely.
 */
#include "menus/LevelUnlockRule.h"

#include <algorithm>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/ui/Widgets.h"
#include "menus/ButtonPulse.h"
#include "menus/LevelUnlockedHandler.h"
#include "menus/mission_sel_locking.h"

namespace {

// Either list may be shorter than the other: an index outside it gives null, and the caller then
// skips that half only.
engine::SceneObject* slot_of(const std::vector<engine::Ref<engine::SceneObject>>& objects,
                             int slot) {
    if (slot < 0 || slot >= static_cast<int>(objects.size())) return nullptr;
    return objects[static_cast<std::size_t>(slot)].get();
}

void show_playable(engine::SceneObject& button, int level, int unlocked_limit) {
    if (auto* handler = button.get<LevelUnlockedHandler>()) {
        handler->MyLevel = level;
        if (handler->MyText) handler->MyText->text = std::to_string(level);
    }
    button.set_active(true);
    if (auto* pulse = button.get<ButtonPulse>()) pulse->set_enabled(level == unlocked_limit);
}

}  // namespace

int unlocked_limit_for(int levels_unlocked, int mission) {
    // A mission size of 0 set from the console must not divide by zero.
    const int mission_size = std::max(1, mission_sel_locking::levels_in_mission);
    // With a mission size of 10 and 23 levels unlocked, the page is 2: mission 2 gets 3, mission 3
    // gets 0, and mission 1 gets the full 23, which lets through all levels numbered 1 to 10.
    const int page = levels_unlocked / mission_size;
    if (page == mission) return levels_unlocked % mission_size;
    if (page < mission) return 0;
    return levels_unlocked;
}

void fill_level_slot(const LevelSlots& slots, int slot, int level, int unlocked_limit) {
    const bool playable = level <= unlocked_limit;
    if (engine::SceneObject* button = slot_of(slots.unlocked_levels, slot)) {
        if (playable) {
            show_playable(*button, level, unlocked_limit);
        } else {
            button->set_active(false);
        }
    }
    if (engine::SceneObject* overlay = slot_of(slots.locked_levels, slot)) {
        overlay->set_active(!playable);
        // A locked level still shows which level it is.
        engine::SceneObject* label = overlay->find_child("label");
        if (auto* number = label ? label->get<engine::Text>() : nullptr) {
            number->text = std::to_string(level);
        }
    }
}
