#pragma once

#include <glm/glm.hpp>

namespace engine {

class Camera;

struct Ray {
    glm::vec3 origin{0.0f};
    // Of length 1.
    glm::vec3 direction{0.0f, 0.0f, -1.0f};
};

// The camera sees the reference canvas (1280x720, origin bottom-left) through its vertical field
// of view, looking along its object's -Z. These turn a point of the canvas into the world.

// From the camera's position through the point.
Ray pointer_ray(const Camera& camera, glm::vec2 point);
// The point of the world under the canvas point at `depth` in front of the camera, measured along
// the direction it looks.
glm::vec3 pointer_to_world(const Camera& camera, glm::vec2 point, float depth);

}  // namespace engine
