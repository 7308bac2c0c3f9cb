#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/looks/Look.h"

namespace engine {

// What an object looks like as a few plain boxes in its own frame: the simplest looks there are,
// as the vehicles wear them.
class BoxLook : public Look {
public:
    struct Box {
        glm::vec3 centre{0.0f};
        glm::vec3 size{1.0f};
        glm::vec3 colour{0.5f};
    };
    std::vector<Box> boxes;
};

}  // namespace engine
