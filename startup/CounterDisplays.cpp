/*
 * Calls the "show" operation on each active component found under the name "show_values", and does
 * nothing when there is none.
 */
#include "startup/CounterDisplays.h"

#include "engine/core/Reflection.h"
#include "engine/core/World.h"

void refresh_counter_displays(engine::World& world) {
    for (engine::Component* display :
         world.find_components_named("show_values", engine::Search::active_only)) {
        engine::call_operation(*display, "show");
    }
}
