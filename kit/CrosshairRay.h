#pragma once

#include <optional>

#include <glm/glm.hpp>

namespace engine {
class World;
}

namespace kit {

struct AimRay {
    glm::vec3 origin{0.0f};
    glm::vec3 direction{0.0f, 0.0f, -1.0f};
};

// The ray from the main camera through the centre of the screen, or none without a main camera.
std::optional<AimRay> crosshair_ray(const engine::World& world);

}  // namespace kit
