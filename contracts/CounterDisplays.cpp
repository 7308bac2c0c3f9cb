/*
 * Lets code that changes coins or counts refresh displays it knows only by their interface.
 */
#include "contracts/CounterDisplays.h"

#include "engine/core/World.h"

void refresh_counter_displays(engine::World& world, engine::Search search) {
    for (CounterDisplay* display : world.find_components<CounterDisplay>(search)) display->show();
}
