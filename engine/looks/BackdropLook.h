#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/looks/Look.h"

namespace engine {

// A solid box of the scenery, drawn with the surface of its kind: "ground", "building", "wall",
// "crate", or plain concrete for any other.
struct SceneryBox {
    std::string kind;
    glm::vec3 position{0.0f};
    glm::vec3 size{1.0f};
};

// The scenery a menu shows behind it, seen from a slow flight round it.
class BackdropLook : public Look {
public:
    std::vector<SceneryBox> boxes;
};

}  // namespace engine
