#pragma once

#include "engine/core/SceneObject.h"

namespace engine {
class World;
}

// A coin, star or item-count display of the shop (show_values). Whatever changes coins or item
// counts, in any scene, refreshes every display there is.
class CounterDisplay {
public:
    virtual void show() = 0;

protected:
    ~CounterDisplay() = default;
};

// Calls show() on every display of the open scenes (asleep ones too, if asked).
void refresh_counter_displays(engine::World& world,
                              engine::Search search = engine::Search::active_only);
