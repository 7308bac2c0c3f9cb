#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Reflection.h"

namespace kit {

// What an object looks like in the window, as a few plain boxes in the object's own frame: the
// simplest looks there are, for the vehicles. The window draws them; nothing else reads them.
class BoxLooks : public engine::Component {
public:
    ENGINE_DESCRIBED(BoxLooks)

    struct Box {
        glm::vec3 centre{0.0f};
        glm::vec3 size{1.0f};
        glm::vec3 colour{0.5f};
    };
    std::vector<Box> boxes;
};

}  // namespace kit
