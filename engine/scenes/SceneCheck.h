#pragma once

#include <string>
#include <vector>

namespace engine {

class World;

struct SceneCheckReport {
    int bindings_resolved = 0;
    int messages_resolved = 0;
    // One line per binding or message that does not reach a receiver taking its argument.
    std::vector<std::string> problems;
};

// Follows every by-name binding and every declared message of the components in the open
// scenes, asleep ones included, to the operation it reaches, and checks that the operation
// takes the argument kind the binding or message passes. Messages sent to the object an
// operation is called with are followed from the bindings that call it.
SceneCheckReport check_open_scenes(World& world);

}  // namespace engine
