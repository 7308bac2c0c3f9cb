#pragma once

#include <glm/glm.hpp>

#include "engine/core/Reflection.h"
#include "engine/physics/ColliderShape.h"

namespace engine {

class PhysicsSpace;

// A shape that queries and bodies meet where its object stands. It belongs to the collision group
// of its object's layer, is in the world's physics space while its object is active in the
// hierarchy, and follows the object's pose and scale. A trigger marks a zone: bodies pass through
// it, and queries see it only when they ask for triggers.
class Collider : public Component {
public:
    ENGINE_DESCRIBED(Collider)

    // Where the shape sits in the object's frame.
    glm::vec3 centre{0.0f};
    bool is_trigger = false;

    ~Collider() override;

    void activated() override;
    void deactivated() override;

    virtual ColliderShape shape() const = 0;

private:
    friend class PhysicsSpace;
    PhysicsSpace* space_ = nullptr;
};

class BoxCollider : public Collider {
public:
    ENGINE_DESCRIBED(BoxCollider)

    glm::vec3 size{1.0f};

    ColliderShape shape() const override;
};

class SphereCollider : public Collider {
public:
    ENGINE_DESCRIBED(SphereCollider)

    float radius = 0.5f;

    ColliderShape shape() const override;
};

// Stands along its object's local Y; the height runs from tip to tip.
class CapsuleCollider : public Collider {
public:
    ENGINE_DESCRIBED(CapsuleCollider)

    float radius = 0.5f;
    float height = 2.0f;

    ColliderShape shape() const override;
};

}  // namespace engine
