/*
 * Builds the objects of a level panel under a given parent and answers questions about their
 * state. The constructor fills two parallel lists, one of playable buttons and one of locked
 * overlays, both indexed by slot number. The queries read the live components, so they reflect
 * whatever the code under test did to the panel.
 */
#include "LevelButtons.h"

#include "engine/ui/Widgets.h"
#include "menus/ButtonPulse.h"
#include "menus/LevelUnlockedHandler.h"

LevelButtons::LevelButtons(engine::SceneObject& panel, int slots) {
    // Empty references take index 0 so that slot numbers index both lists directly; the queries
    // for a single slot need 1 to `slots`.
    unlocked.emplace_back();
    locked_overlays.emplace_back();
    for (int slot = 1; slot <= slots; ++slot) {
        auto& button = panel.add_child("level_" + std::to_string(slot));
        auto& record = button.add<LevelUnlockedHandler>();
        record.MyText = &button.add_child("number").add<engine::Text>();
        button.add<ButtonPulse>();
        unlocked.emplace_back(&button);
        // The overlay is a sibling of the button, not its child, so one can be shown while the
        // other is hidden.
        locked_overlays.emplace_back(&panel.add_child("locked_" + std::to_string(slot)));
    }
}

bool LevelButtons::playable(int slot) const {
    return unlocked[static_cast<std::size_t>(slot)]->active_self();
}

bool LevelButtons::locked(int slot) const {
    return locked_overlays[static_cast<std::size_t>(slot)]->active_self();
}

bool LevelButtons::pulsing(int slot) const {
    return unlocked[static_cast<std::size_t>(slot)]->get<ButtonPulse>()->enabled;
}

int LevelButtons::level(int slot) const {
    return unlocked[static_cast<std::size_t>(slot)]->get<LevelUnlockedHandler>()->MyLevel;
}

std::string LevelButtons::label(int slot) const {
    return unlocked[static_cast<std::size_t>(slot)]->get<LevelUnlockedHandler>()->MyText->text;
}

std::vector<int> LevelButtons::playable_slots() const {
    std::vector<int> slots;
    for (int slot = 1; slot < static_cast<int>(unlocked.size()); ++slot) {
        if (playable(slot)) slots.push_back(slot);
    }
    return slots;
}

std::vector<int> LevelButtons::pulsing_slots() const {
    std::vector<int> slots;
    for (int slot = 1; slot < static_cast<int>(unlocked.size()); ++slot) {
        // The pulse has its own enabled flag, which can be on while its button is hidden, so both
        // are checked.
        if (playable(slot) && pulsing(slot)) slots.push_back(slot);
    }
    return slots;
}
