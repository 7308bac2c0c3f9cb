#include "engine/physics/PhysicsSpace.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

#include "engine/core/World.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ColliderPointer.h"
#include "engine/physics/ObjectPhysics.h"
#include "engine/physics/RigidBody.h"

namespace engine {

namespace {
// A frame's time is simulated in steps no longer than this, and no more of them than the limit: a
// long stall slows the bodies down instead of letting them jump through thin walls.
constexpr float longest_step = 1.0f / 60.0f;
constexpr int most_steps_per_frame = 8;

// Bullet keeps room for 4096 contacts and 4096 collision algorithms up front, 4.4 MB, where a
// 20-mission career has at most ten contacts at once (only pairs with a dynamic body collide);
// past the room it allocates more as it goes.
btDefaultCollisionConstructionInfo pools_for_a_mission() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = 256;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 256;
    return info;
}

bool joined_earlier(const ObjectPhysics* a, const ObjectPhysics* b) {
    return a->joined() < b->joined();
}

bool is_moved_by_simulation(const btBroadphaseProxy& proxy) {
    return !static_cast<const btCollisionObject*>(proxy.m_clientObject)
                ->isStaticOrKinematicObject();
}

// Bullet would also pair and collide overlapping objects that no simulation moves (a wall standing
// on the ground, an enemy's capsule placed by code inside a doorway), whose contacts its solver
// never uses: only pairs with a dynamic body are worth keeping. Whether an object is dynamic is
// settled when it is built, and it is built anew when that changes.
struct MovingPairsOnly final : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
        const bool groups_meet = (a->m_collisionFilterGroup & b->m_collisionFilterMask) != 0 &&
                                 (b->m_collisionFilterGroup & a->m_collisionFilterMask) != 0;
        return groups_meet && (is_moved_by_simulation(*a) || is_moved_by_simulation(*b));
    }
};
}  // namespace

PhysicsSpace::PhysicsSpace(World& world)
    : world_(world),
      pair_filter_(std::make_unique<MovingPairsOnly>()),
      configuration_(std::make_unique<btDefaultCollisionConfiguration>(pools_for_a_mission())),
      dispatcher_(std::make_unique<btCollisionDispatcher>(configuration_.get())),
      broadphase_(std::make_unique<btDbvtBroadphase>()),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      dynamics_(std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(),
                                                          solver_.get(), configuration_.get())),
      late_bounds_(*dynamics_) {
    dynamics_->setGravity(btVector3(0.0f, -9.81f, 0.0f));
    // Bullet would recompute the bounds of every object at every step; the objects code moves
    // have theirs updated as they move, so only what the simulation moves needs it.
    dynamics_->setForceUpdateAllAabbs(false);
    broadphase_->getOverlappingPairCache()->setOverlapFilterCallback(pair_filter_.get());
    world.frame_phases().add(FramePhase::collider_pointers, "collider pointers",
                             [&world] { route_collider_pointers(world); });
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

void PhysicsSpace::remove(Collider& collider, Departure departure) {
    if (collider.space_ != this) return;
    collider.space_ = nullptr;
    if (ObjectPhysics* holder = known_physics_of(collider.object())) {
        holder->remove(collider);
        leave(collider.object(), *holder, departure);
    }
}

void PhysicsSpace::add(RigidBody& body) {
    if (body.space_) return;
    physics_of(body.object()).add(body);
    body.space_ = this;
    ++body_count_;
    late_bounds_.set_waiting(false);
}

void PhysicsSpace::remove(RigidBody& body, Departure departure) {
    if (body.space_ != this) return;
    body.space_ = nullptr;
    --body_count_;
    late_bounds_.set_waiting(body_count_ == 0);
    if (ObjectPhysics* holder = known_physics_of(body.object())) {
        holder->remove(body);
        leave(body.object(), *holder, departure);
    }
}

void PhysicsSpace::reshape(const SceneObject& object) {
    if (ObjectPhysics* physics = known_physics_of(object)) physics->reshape();
}

bool PhysicsSpace::is_at_rest(const SceneObject& object) const {
    const ObjectPhysics* physics = known_physics_of(object);
    return physics && physics->is_at_rest();
}

// Without bodies there is nothing to move: the colliders are brought up to date by the queries.
// Whatever rested on what moved or went must fall: the bodies a disturbance touched wake.
void PhysicsSpace::step_for_frame() {
    if (body_count_ == 0) {
        disturbances_.clear();
        return;
    }
    bring_up_to_date();
    const float wanted = world_.clock().scaled_step();
    if (!(wanted > 0.0f)) return;
    const float simulated = std::min(wanted, longest_step * most_steps_per_frame);
    const int steps = std::max(1, static_cast<int>(std::ceil(simulated / longest_step)));
    for (const auto& physics : objects_) physics->before_step(wake_bodies_, disturbances_);
    disturbances_.clear();
    wake_bodies_ = false;
    for (int i = 0; i < steps; ++i) dynamics_->stepSimulation(simulated / steps, 0);
    for (const auto& physics : objects_) physics->after_step();
}

void PhysicsSpace::bring_up_to_date() {
    if (changes_.empty()) return;
    std::vector<ObjectPhysics*> changed;
    changed.swap(changes_);
    std::sort(changed.begin(), changed.end(), joined_earlier);
    for (ObjectPhysics* physics : changed) physics->refresh();
}

ObjectPhysics& PhysicsSpace::physics_of(SceneObject& object) {
    if (ObjectPhysics* known = known_physics_of(object)) return *known;
    objects_.push_back(std::make_unique<ObjectPhysics>(object, *dynamics_, trees_, late_bounds_,
                                                       changes_, disturbances_, ++joins_));
    by_object_[&object] = objects_.back().get();
    return *objects_.back();
}

ObjectPhysics* PhysicsSpace::known_physics_of(const SceneObject& object) const {
    const auto found = by_object_.find(&object);
    return found == by_object_.end() ? nullptr : found->second;
}

// The object is only a key here: it may be half taken apart.
void PhysicsSpace::leave(const SceneObject& object, ObjectPhysics& physics, Departure departure) {
    if (departure == Departure::with_object) physics.lose_object();
    if (!physics.empty()) return;
    by_object_.erase(&object);
    std::erase_if(objects_, [&](const auto& owned) { return owned.get() == &physics; });
}

}  // namespace engine
