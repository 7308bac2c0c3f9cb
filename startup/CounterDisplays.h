#pragma once

namespace engine {
class World;
}

// The coin and item displays of the shop show the saved counts again. They are reached by
// name, so that scenes without a shop need none.
void refresh_counter_displays(engine::World& world);
