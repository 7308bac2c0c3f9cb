/*
 * Turns canvas points into world rays and positions, by way of a point one unit in front of the
 * camera.
 */
#include "engine/scenes/CameraRays.h"

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/SceneObject.h"
#include "engine/scenes/Camera.h"
#include "engine/ui/RectArea.h"

namespace engine {

namespace {

// Where the point lies in the camera's own frame, one unit in front of it.
glm::vec3 at_unit_depth(const Camera& camera, glm::vec2 point) {
    // At 60 degrees half_height is tan(30°), about 0.577. The canvas centre gives (0, 0, -1), the
    // middle of the top edge (0, 0.577, -1).
    const float half_height = std::tan(glm::radians(camera.field_of_view) * 0.5f);
    const float half_width = half_height * (reference_width / reference_height);
    const glm::vec2 centred{point.x / reference_width * 2.0f - 1.0f,
                            point.y / reference_height * 2.0f - 1.0f};
    return {centred.x * half_width, centred.y * half_height, -1.0f};
}

}  // namespace

Ray pointer_ray(const Camera& camera, glm::vec2 point) {
    const Transform& eye = camera.object().transform();
    return {eye.position(), glm::normalize(eye.rotation() * at_unit_depth(camera, point))};
}

glm::vec3 pointer_to_world(const Camera& camera, glm::vec2 point, float depth) {
    const Transform& eye = camera.object().transform();
    // The unnormalized vector has z = -1, so scaling it makes `depth` a distance along the view
    // direction, not along the slanted ray.
    return eye.position() + eye.rotation() * (at_unit_depth(camera, point) * depth);
}

}  // namespace engine
