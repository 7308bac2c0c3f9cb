#pragma once

#include <string_view>

namespace engine {
class World;
}

// Calls an operation on the first component of a type known only by its reflected name (the
// share plug-in's component), in any open scene. False when the game has
// no such component.
bool call_first_named(engine::World& world, std::string_view type, std::string_view operation);
