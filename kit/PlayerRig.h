#pragma once

#include <vector>

#include "engine/core/SceneObject.h"
#include "kit/GameNames.h"

namespace kit {

// Builds the player on an empty root object: the root (the player tag, layer 8, PlayerHealth,
// Walker, WeaponSlots, a standing capsule) with its eye-level child "camera" (the main camera)
// and one weapon object per slot under it. Slot 0 is the shop's weapon; gift_slots[i] is the
// weapon number of slot i (element 0 unused, 0 leaves a slot empty). Returns the root.
engine::SceneObject& build_player(engine::SceneObject& root, const GameNames& names,
                                  const std::vector<int>& gift_slots = {});

}  // namespace kit
