/*
 * Ties a body to the physics space: it joins on activation, leaves on deactivation or destruction,
 * and has its object reshaped when a setting changes. The space sets and clears space_, and while
 * that is null a change of settings has nobody to tell.
 */
#include "engine/physics/RigidBody.h"

#include <cmath>

#include "engine/core/World.h"
#include "engine/physics/PhysicsSpace.h"

namespace engine {

ENGINE_DESCRIBE(RigidBody) {
    t.field(ENGINE_NAMED(mass))
        .field(ENGINE_NAMED(kinematic))
        .field(ENGINE_NAMED(use_gravity))
        .field(ENGINE_NAMED(freeze_rotation))
        .field(ENGINE_NAMED(linear_velocity))
        .operation(ENGINE_NAMED(is_dynamic));
}

// Normally the body has left at deactivation; this covers one released without it, whose object
// is being taken apart.
RigidBody::~RigidBody() {
    if (space_) space_->remove(*this, Departure::with_object);
}

void RigidBody::activated() {
    world().service<PhysicsSpace>().add(*this);
}

void RigidBody::deactivated() {
    if (space_) space_->remove(*this, Departure::alone);
}

void RigidBody::settings_changed() {
    if (space_) space_->reshape(object());
}

// An infinite or NaN mass is not dynamic, which also keeps add_impulse's division sound.
bool RigidBody::is_dynamic() const {
    return std::isfinite(mass.value()) && mass > 0.0f && !kinematic;
}

bool RigidBody::is_at_rest() const {
    return space_ && space_->is_at_rest(object());
}

void RigidBody::add_impulse(const glm::vec3& impulse) {
    if (is_dynamic()) linear_velocity += impulse / mass.value();
}

void RigidBody::move_to(const glm::vec3& position) {
    if (kinematic) {
        object().transform().set_position(position);
        return;
    }
    const float step = world().clock().scaled_step();
    if (!is_dynamic() || !(step > 0.0f)) return;
    // Replaces the old velocity: 0.5 away with a step of 0.1 gives 5.
    linear_velocity = (position - object().transform().position()) / step;
}

}  // namespace engine
