#pragma once

#include <glm/glm.hpp>

#include "engine/looks/Look.h"

namespace engine {

// A soldier's figure: a trunk and a head placed by the world, legs that stride, a rifle carried
// low or raised to the shoulder, a flash at its muzzle, and a shadow under the feet.
class FigureLook : public Look {
public:
    glm::mat4 trunk{1.0f};
    glm::mat4 head{1.0f};
    glm::vec3 feet{0.0f};
    // How far the legs swing forward and back, in radians, this moment of the stride.
    float stride_swing = 0.0f;
    bool aiming = false;
    bool muzzle_flash = false;
    bool shadow = true;
};

}  // namespace engine
