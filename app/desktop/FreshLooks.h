#pragma once

#include <vector>

#include "engine/core/World.h"

namespace desktop {

// The active looks of one kind, each brought up to date with the game to be drawn now.
template <class L>
std::vector<L*> fresh_looks(const engine::World& world) {
    std::vector<L*> looks = world.find_components<L>();
    for (L* look : looks) look->refresh();
    return looks;
}

}  // namespace desktop
