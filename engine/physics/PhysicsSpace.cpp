#include "engine/physics/PhysicsSpace.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

#include "engine/core/World.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ObjectPhysics.h"
#include "engine/physics/RigidBody.h"

namespace engine {

namespace {
// A frame's time is simulated in steps no longer than this, and no more of them than the limit: a
// long stall slows the bodies down instead of letting them jump through thin walls.
constexpr float longest_step = 1.0f / 60.0f;
constexpr int most_steps_per_frame = 8;

template <class T>
bool holds(const std::vector<T*>& list, const T* item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}
}  // namespace

PhysicsSpace::PhysicsSpace(World& world)
    : world_(world),
      configuration_(std::make_unique<btDefaultCollisionConfiguration>()),
      dispatcher_(std::make_unique<btCollisionDispatcher>(configuration_.get())),
      broadphase_(std::make_unique<btDbvtBroadphase>()),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      dynamics_(std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(),
                                                          solver_.get(), configuration_.get())) {
    dynamics_->setGravity(btVector3(0.0f, -9.81f, 0.0f));
    world.frame_phases().add(FramePhase::physics_step, "physics step",
                             [this] { step_for_frame(); });
}

// Components still registered (only possible when the space goes before its world's objects)
// must not call back into it.
PhysicsSpace::~PhysicsSpace() {
    for (const auto& physics : objects_) {
        for (Collider* collider : physics->colliders()) collider->space_ = nullptr;
        for (RigidBody* body : physics->bodies()) body->space_ = nullptr;
    }
    objects_.clear();
}

glm::vec3 PhysicsSpace::gravity() const {
    return to_glm(dynamics_->getGravity());
}

void PhysicsSpace::set_gravity(const glm::vec3& gravity) {
    dynamics_->setGravity(to_bullet(gravity));
    wake_bodies_ = true;
}

void PhysicsSpace::add(Collider& collider) {
    if (collider.space_) return;
    physics_of(collider.object()).add(collider);
    collider.space_ = this;
}

void PhysicsSpace::remove(Collider& collider) {
    if (collider.space_ != this) return;
    collider.space_ = nullptr;
    const auto holder = std::find_if(objects_.begin(), objects_.end(), [&](const auto& physics) {
        return holds(physics->colliders(), &collider);
    });
    if (holder != objects_.end()) {
        (*holder)->remove(collider);
        drop_if_empty(**holder);
    }
    // Whatever rested on it must fall.
    wake_bodies_ = true;
}

void PhysicsSpace::add(RigidBody& body) {
    if (body.space_) return;
    physics_of(body.object()).add(body);
    body.space_ = this;
    ++body_count_;
}

void PhysicsSpace::remove(RigidBody& body) {
    if (body.space_ != this) return;
    body.space_ = nullptr;
    --body_count_;
    const auto holder = std::find_if(objects_.begin(), objects_.end(), [&](const auto& physics) {
        return holds(physics->bodies(), &body);
    });
    if (holder != objects_.end()) {
        (*holder)->remove(body);
        drop_if_empty(**holder);
    }
    wake_bodies_ = true;
}

// Without bodies there is nothing to move: the colliders are brought up to date by the queries.
void PhysicsSpace::step_for_frame() {
    if (body_count_ == 0) return;
    bring_up_to_date();
    const float wanted = world_.clock().scaled_step();
    if (!(wanted > 0.0f)) return;
    const float simulated = std::min(wanted, longest_step * most_steps_per_frame);
    const int steps = std::max(1, static_cast<int>(std::ceil(simulated / longest_step)));
    for (const auto& physics : objects_) physics->before_step(wake_bodies_);
    wake_bodies_ = false;
    for (int i = 0; i < steps; ++i) dynamics_->stepSimulation(simulated / steps, 0);
    for (const auto& physics : objects_) physics->after_step();
}

void PhysicsSpace::bring_up_to_date() {
    for (const auto& physics : objects_) wake_bodies_ = physics->refresh() || wake_bodies_;
}

ObjectPhysics& PhysicsSpace::physics_of(SceneObject& object) {
    for (const auto& physics : objects_) {
        if (physics->belongs_to(object)) return *physics;
    }
    objects_.push_back(std::make_unique<ObjectPhysics>(object, *dynamics_));
    return *objects_.back();
}

void PhysicsSpace::drop_if_empty(ObjectPhysics& physics) {
    if (!physics.empty()) return;
    std::erase_if(objects_, [&](const auto& owned) { return owned.get() == &physics; });
}

}  // namespace engine
