#pragma once

#include <glm/glm.hpp>

namespace engine {

// The shape a collider stands for, in its object's frame. Extents are full sizes: a box's size, a
// sphere's radius in x, a capsule's radius in x and its height from tip to tip in y.
struct ColliderShape {
    enum class Kind { box, sphere, capsule };

    Kind kind = Kind::box;
    glm::vec3 extent{1.0f};

    // The shape under an object's world scale, with every extent made usable: negative sizes count
    // as positive, and zero, tiny or broken ones shrink to a millimetre instead of breaking the
    // collision maths.
    ColliderShape scaled_by(const glm::vec3& scale) const;

    bool operator==(const ColliderShape&) const = default;
};

}  // namespace engine
