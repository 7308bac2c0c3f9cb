#pragma once

#include <glm/glm.hpp>

#include "engine/core/Reflection.h"
#include "engine/physics/PhysicsSetting.h"

namespace engine {

class PhysicsSpace;

// Makes its object's colliders (triggers aside) one body that the physics space simulates. A
// dynamic body (mass above 0, not kinematic) moves under gravity and contacts, and its pose is
// written back to the object's transform each frame; a pose set by code moves it there. A
// kinematic body follows its transform and pushes dynamic bodies; a body of mass 0 is static.
// Colliders on child objects are not part of the body: a moving part gets a body of its own.
class RigidBody : public Component, public SettingsHolder {
public:
    ENGINE_DESCRIBED(RigidBody)

    PhysicsSetting<float> mass{*this, 1.0f};
    PhysicsSetting<bool> kinematic{*this, false};
    PhysicsSetting<bool> use_gravity{*this, true};
    // Contacts and code may move the body but nothing turns it.
    PhysicsSetting<bool> freeze_rotation{*this, false};
    // A dynamic body's velocity: the simulation writes it after every step and reads it before
    // the next, so code may set it in between.
    glm::vec3 linear_velocity{0.0f};

    ~RigidBody() override;

    void activated() override;
    void deactivated() override;
    void settings_changed() override;

    bool is_dynamic() const;
    // A dynamic body the simulation has let fall asleep: it lay still for a while and nothing that
    // reaches it changed since. It wakes when something does, or when code pushes it.
    bool is_at_rest() const;
    // A push in kilogram metres per second; nothing for bodies that are not dynamic.
    void add_impulse(const glm::vec3& impulse);
    // Moves the body to a position through the simulation, meeting what is in the way (a dynamic
    // body gets there at the next step, with the velocity that takes it there), rather than
    // setting it there. A kinematic body is placed at once; a static body stays. Nothing moves
    // while the clock is stopped.
    void move_to(const glm::vec3& position);

private:
    friend class PhysicsSpace;
    PhysicsSpace* space_ = nullptr;
};

}  // namespace engine
