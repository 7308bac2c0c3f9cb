#pragma once

#include <string>
#include <vector>

#include "engine/core/World.h"

namespace app {

// Gives the analytics a few seconds of real time to deliver what waits, as a game left open on
// its menu would, before the run ends.
void deliver_waiting_events(engine::World& world);

// What the run downloaded of the house ads and what became of its analytics events: a line each.
std::vector<std::string> web_summary(engine::World& world);

}  // namespace app
