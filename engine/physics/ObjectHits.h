#pragma once

#include <optional>

#include <glm/glm.hpp>

#include "engine/physics/ShapeHits.h"

class btCollisionObject;

namespace engine {

// What a closed-form test made of a path against one Bullet object: whether the object's shape
// is one such a test knows (a box, a sphere or a capsule standing on its own; a body's compound
// shape is left to Bullet), and if so, where the path meets it, with the normal in the world.
struct ObjectHitTest {
    bool tested = false;
    std::optional<ShapeHit> hit;
};

// A ray when `sweep_radius` is 0, else a sphere of that radius swept along the path. The shapes
// are met as Bullet meets them: a ray meets a box's sharp faces, a sweep meets the box with its
// collision margin rounding its edges, as Bullet's sweep does.
ObjectHitTest test_path_against(const btCollisionObject& object, const glm::vec3& from,
                                const glm::vec3& to, float sweep_radius);

}  // namespace engine
