#pragma once

#include <string>
#include <vector>

#include "engine/core/World.h"

// The level buttons of a level selection panel: slot 0 carries nothing, as the builders expect;
// each other slot has a playable button (level record, label, pulse) and a locked overlay.
struct LevelButtons {
    LevelButtons(engine::SceneObject& panel, int slots);

    bool playable(int slot) const;
    bool locked(int slot) const;
    bool pulsing(int slot) const;
    int level(int slot) const;
    std::string label(int slot) const;
    // The slots whose button is playable, in order.
    std::vector<int> playable_slots() const;
    std::vector<int> pulsing_slots() const;

    std::vector<engine::Ref<engine::SceneObject>> unlocked;
    std::vector<engine::Ref<engine::SceneObject>> locked_overlays;
};
