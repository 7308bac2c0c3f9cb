/*
 * Finds components by reflected name, inactive ones included, and calls the operation on the first
 * match alone.
 */
#include "menus/NamedPartners.h"

#include "engine/core/Reflection.h"
#include "engine/core/World.h"

bool call_first_named(engine::World& world, std::string_view type, std::string_view operation) {
    const auto found = world.find_components_named(type, engine::Search::include_inactive);
    if (found.empty()) return false;
    engine::call_operation(*found.front(), operation);
    return true;
}
