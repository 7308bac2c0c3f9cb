#pragma once

#include <vector>

#include "engine/core/Ref.h"

namespace engine {
class SceneObject;
}

// Levels come in missions of a fixed size; the rule that decides which levels of the shown
// mission are playable, and the filling of one button slot, shared by both level builders.
int unlocked_limit_for(int levels_unlocked, int mission);

struct LevelSlots {
    const std::vector<engine::Ref<engine::SceneObject>>& unlocked_levels;
    const std::vector<engine::Ref<engine::SceneObject>>& locked_levels;
};

// Shows slot `slot` as level `level`: playable (numbered, its `ButtonPulse` on only for the newest)
// up to the limit, locked above it. Slots outside the arrays are left alone.
void fill_level_slot(const LevelSlots& slots, int slot, int level, int unlocked_limit);
