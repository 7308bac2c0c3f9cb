#pragma once

#include <glm/glm.hpp>

#include "engine/core/Reflection.h"
#include "engine/physics/ColliderShape.h"
#include "engine/physics/PhysicsSetting.h"

namespace engine {

class PhysicsSpace;

// A shape that queries and bodies meet where its object stands. It belongs to the collision group
// of its object's layer, is in the world's physics space while its object is active in the
// hierarchy, and follows the object's pose and scale. A trigger marks a zone: bodies pass through
// it, and queries see it only when they ask for triggers.
class Collider : public Component, public SettingsHolder {
public:
    ENGINE_DESCRIBED(Collider)

    // Where the shape sits in the object's frame.
    PhysicsSetting<glm::vec3> centre{*this, glm::vec3(0.0f)};
    PhysicsSetting<bool> is_trigger{*this, false};

    ~Collider() override;

    void activated() override;
    void deactivated() override;
    void settings_changed() override;

    virtual ColliderShape shape() const = 0;

private:
    friend class PhysicsSpace;
    PhysicsSpace* space_ = nullptr;
};

class BoxCollider : public Collider {
public:
    ENGINE_DESCRIBED(BoxCollider)

    PhysicsSetting<glm::vec3> size{*this, glm::vec3(1.0f)};

    ColliderShape shape() const override;
};

class SphereCollider : public Collider {
public:
    ENGINE_DESCRIBED(SphereCollider)

    PhysicsSetting<float> radius{*this, 0.5f};

    ColliderShape shape() const override;
};

// Stands along its object's local Y; the height runs from tip to tip.
class CapsuleCollider : public Collider {
public:
    ENGINE_DESCRIBED(CapsuleCollider)

    PhysicsSetting<float> radius{*this, 0.5f};
    PhysicsSetting<float> height{*this, 2.0f};

    ColliderShape shape() const override;
};

}  // namespace engine
