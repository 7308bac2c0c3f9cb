/*
 * Ties a collider's life to the world's physics space and describes its shape for it. Activation
 * adds it, deactivation or destruction removes it, and a changed setting has its object reshaped;
 * all but the first do nothing while space_ is null.
 */
#include "engine/physics/Collider.h"

#include "engine/core/World.h"
#include "engine/physics/PhysicsSpace.h"

namespace engine {

ENGINE_DESCRIBE(Collider) {
    t.field(ENGINE_NAMED(is_trigger));
}

ENGINE_DESCRIBE(BoxCollider) {
    t.based_on<Collider>();
}

ENGINE_DESCRIBE(SphereCollider) {
    t.based_on<Collider>().field(ENGINE_NAMED(radius));
}

ENGINE_DESCRIBE(CapsuleCollider) {
    t.based_on<Collider>().field(ENGINE_NAMED(radius)).field(ENGINE_NAMED(height));
}

// Normally the collider has left at deactivation; this covers one released without it, whose
// object is being taken apart.
Collider::~Collider() {
    if (space_) space_->remove(*this, Departure::with_object);
}

void Collider::activated() {
    world().service<PhysicsSpace>().add(*this);
}

void Collider::deactivated() {
    if (space_) space_->remove(*this, Departure::alone);
}

void Collider::settings_changed() {
    if (space_) space_->reshape(object());
}

ColliderShape BoxCollider::shape() const {
    return {ColliderShape::Kind::box, size.value()};
}

ColliderShape SphereCollider::shape() const {
    // A sphere uses only the first extent; the others are filler.
    return {ColliderShape::Kind::sphere, {radius.value(), 0.0f, 0.0f}};
}

ColliderShape CapsuleCollider::shape() const {
    // The second extent is the full height from tip to tip. make_bullet_shape() takes off both end
    // radii, so radius 0.5 and height 2 leave 1 between the sphere centres.
    return {ColliderShape::Kind::capsule, {radius.value(), height.value(), 0.0f}};
}

}  // namespace engine
