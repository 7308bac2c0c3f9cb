/*
 * Keeps the Bullet objects of one scene object in step with its colliders, body, layer and pose.
 * Changes only put it on a shared change list; refresh() later either moves what is built or tears
 * it down and builds it anew. With a body, the solid colliders form one compound rigid body and
 * triggers stand loose beside it; without one, each collider is a loose collision object. Round a
 * simulation step, before_step() hands velocities set by code to Bullet and after_step() writes
 * pose and velocity back.
 */
#include "engine/physics/ObjectPhysics.h"

#include <algorithm>
#include <utility>

#include "engine/core/SceneObject.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/BulletShapes.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Disturbances.h"
#include "engine/physics/LateBounds.h"
#include "engine/physics/LayerTrees.h"
#include "engine/physics/Layers.h"
#include "engine/physics/RigidBody.h"

namespace engine {

namespace {
// Layers filter queries only: every group meets every other in the simulation.
constexpr int meets_every_group = -1;

template <class T>
void erase_one(std::vector<T*>& list, const T* item) {
    auto found = std::find(list.begin(), list.end(), item);
    if (found != list.end()) list.erase(found);
}

btTransform offset_by(const glm::vec3& offset) {
    return btTransform(btQuaternion::getIdentity(), to_bullet(offset));
}

// A turned object's scale, worked out from its rotated axes, wobbles in the last bits; that is no
// reason to build its shapes anew.
bool same_scale(const glm::vec3& a, const glm::vec3& b) {
    // Relative to the larger value: 2 and 2.00001 count as the same, 2 and 2.0001 do not.
    constexpr float tolerance = 1e-5f;
    const glm::vec3 difference = glm::abs(a - b);
    const glm::vec3 size = glm::max(glm::abs(a), glm::abs(b));
    return glm::all(glm::lessThanEqual(difference, size * tolerance));
}
}  // namespace

ObjectPose ObjectPose::of(const SceneObject& object) {
    const glm::mat4 to_world = object.transform().to_world();
    // Scale is read as the lengths of the matrix's columns, so it includes the parents' scale and
    // is never negative: a scale of -2 reads as 2.
    return {glm::vec3(to_world[3]),
            object.transform().rotation(),
            {glm::length(glm::vec3(to_world[0])), glm::length(glm::vec3(to_world[1])),
             glm::length(glm::vec3(to_world[2]))}};
}

ObjectPhysics::ObjectPhysics(SceneObject& object, btDiscreteDynamicsWorld& world, LayerTrees& trees,
                             LateBounds& late_bounds, ChangeList& changes,
                             Disturbances& disturbances, std::uint64_t joined)
    : object_(object),
      world_(world),
      trees_(trees),
      late_bounds_(late_bounds),
      changes_(changes),
      disturbances_(disturbances),
      joined_(joined) {
    object_.set_watcher(this);
}

ObjectPhysics::~ObjectPhysics() {
    // Bullet's world, the layer trees and the change list hold plain pointers to what this owns,
    // so they must let go of it first.
    tear_down();
    if (on_change_list_) erase_one(changes_, this);
    if (!object_lost_) object_.set_watcher(nullptr);
}

void ObjectPhysics::add(Collider& collider) {
    colliders_.push_back(&collider);
    mark_changed(true);
}

void ObjectPhysics::remove(Collider& collider) {
    erase_one(colliders_, &collider);
    // Torn down at once, not at the next refresh, because the built shapes point to this collider
    // and a query could still return it. The object's other colliders go too, until the refresh
    // rebuilds them.
    tear_down();
    mark_changed(true);
}

void ObjectPhysics::add(RigidBody& body) {
    bodies_.push_back(&body);
    mark_changed(true);
}

void ObjectPhysics::remove(RigidBody& body) {
    erase_one(bodies_, &body);
    // A rigid body left built would make before_step() and after_step() read the front of a list
    // that may now be empty.
    tear_down();
    mark_changed(true);
}

void ObjectPhysics::pose_changed(SceneObject&) {
    mark_changed(false);
}

void ObjectPhysics::layer_changed(SceneObject&) {
    mark_changed(true);
}

// Carried only while every change since the last refresh came from the same body's motion.
void ObjectPhysics::mark_changed(bool reshaped) {
    reshaped_ = reshaped_ || reshaped;
    const btCollisionObject* carrier = disturbances_.carrying;
    if (on_change_list_) {
        // A change made by code has no carrier, so a carried move followed by one from code counts
        // as carried by nobody and may wake the body as well.
        if (carried_by_ != carrier) carried_by_ = nullptr;
        return;
    }
    carried_by_ = carrier;
    on_change_list_ = true;
    changes_.push_back(this);
}

void ObjectPhysics::refresh() {
    // Cleared first, so that a later change can queue the object again; the list entry itself is
    // not removed here.
    on_change_list_ = false;
    const bool reshaped = std::exchange(reshaped_, false);
    const ObjectPose pose = ObjectPose::of(object_);
    // A move keeps the shapes unless it also rescaled them.
    const bool rescaled = !same_scale(pose.scale, built_scale_);
    // Within the tolerance the old scale is kept, since still_built_as() compares parts exactly
    // and a wobble in the last bits would force a rebuild.
    const glm::vec3 scale = rescaled ? pose.scale : built_scale_;
    // A plain move skips the comparison of parts. A setting changed and then set back compares
    // equal and costs no rebuild.
    const bool same_shapes = built_ && ((!reshaped && !rescaled) || still_built_as(scale));
    built_scale_ = scale;
    if (same_shapes) {
        follow(pose);
        return;
    }
    // The component supplies the linear velocity for the new body, but the spin lives only in the
    // Bullet body about to be destroyed.
    const btVector3 spin = rigid_ ? rigid_->getAngularVelocity() : btVector3(0, 0, 0);
    tear_down();
    build(blueprint(scale), pose);
    if (is_dynamic() && !built_->body->freeze_rotation) rigid_->setAngularVelocity(spin);
}

std::optional<ObjectBlueprint::Body> ObjectPhysics::body_settings() const {
    // With several bodies on the object, the first one added that remains is used. Mass 0 stands
    // for a body that forces do not move, and is_dynamic() relies on that.
    if (bodies_.empty()) return std::nullopt;
    const RigidBody& body = *bodies_.front();
    return ObjectBlueprint::Body{body.is_dynamic() ? body.mass : 0.0f, body.kinematic,
                                 body.use_gravity, body.freeze_rotation};
}

ObjectBlueprint::Part ObjectPhysics::part_of(const Collider& collider, const glm::vec3& scale) {
    // The centre scales with the object, axis by axis: centre (0, 1, 0) under scale (2, 3, 2)
    // gives offset (0, 3, 0). Rotation comes in later, with the object's frame.
    return {collider.shape().scaled_by(scale), collider.centre.value() * scale,
            collider.is_trigger};
}

// Compares what is built with what the colliders ask for now, without building a blueprint.
bool ObjectPhysics::still_built_as(const glm::vec3& scale) const {
    if (!built_ || built_->parts.size() != colliders_.size()) return false;
    if (built_->group != static_cast<int>(layer_bit(object_.layer()))) return false;
    if (built_->body != body_settings()) return false;
    // Parts are matched by index, so they must stay in the order blueprint() takes them from
    // colliders_.
    for (std::size_t i = 0; i < colliders_.size(); ++i) {
        if (!(built_->parts[i] == part_of(*colliders_[i], scale))) return false;
    }
    return true;
}

ObjectBlueprint ObjectPhysics::blueprint(const glm::vec3& scale) const {
    ObjectBlueprint wanted;
    wanted.group = static_cast<int>(layer_bit(object_.layer()));
    wanted.body = body_settings();
    wanted.parts.reserve(colliders_.size());
    for (const Collider* collider : colliders_) wanted.parts.push_back(part_of(*collider, scale));
    return wanted;
}

void ObjectPhysics::build(const ObjectBlueprint& blueprint, const ObjectPose& pose) {
    built_ = blueprint;
    for (std::size_t i = 0; i < blueprint.parts.size(); ++i) {
        shapes_.push_back(make_bullet_shape(blueprint.parts[i].shape));
        // Parts, shapes and colliders share one index. The user pointer lets collider_of() get
        // from a hit shape to its collider.
        shapes_.back()->setUserPointer(colliders_[i]);
    }
    if (blueprint.body) {
        compound_ = std::make_unique<btCompoundShape>();
        for (std::size_t i = 0; i < blueprint.parts.size(); ++i) {
            // Contact response is a flag of a whole Bullet object, so a trigger cannot be a child
            // of the solid compound.
            if (blueprint.parts[i].trigger) continue;
            compound_->addChildShape(offset_by(blueprint.parts[i].offset), shapes_[i].get());
        }
        build_body(*blueprint.body, pose, blueprint.group);
    }
    const btTransform frame = to_bullet(pose.rotation, pose.position);
    for (std::size_t i = 0; i < blueprint.parts.size(); ++i) {
        const ObjectBlueprint::Part& part = blueprint.parts[i];
        // A box and a trigger on an object with a body make one rigid body and one loose object;
        // without the body they make two loose objects.
        if (blueprint.body && !part.trigger) continue;
        Loose loose{std::make_unique<btCollisionObject>(), offset_by(part.offset)};
        loose.object->setCollisionShape(shapes_[i].get());
        // Nothing simulates it: Bullet leaves its bounds to follow() and, once a body resting
        // on it sleeps too, leaves the pair alone.
        loose.object->setActivationState(ISLAND_SLEEPING);
        if (part.trigger) {
            loose.object->setCollisionFlags(loose.object->getCollisionFlags() |
                                            btCollisionObject::CF_NO_CONTACT_RESPONSE);
        }
        // Placed before it is added, because Bullet's world and the layer trees both take its
        // bounds from this transform.
        loose.object->setWorldTransform(frame * loose.offset);
        world_.addCollisionObject(loose.object.get(), blueprint.group, meets_every_group);
        trees_.add(*loose.object, object_.layer());
        // Needs the bounds Bullet keeps, which exist only once the object is in the world.
        disturbances_.add(*loose.object);
        loose_.push_back(std::move(loose));
    }
}

void ObjectPhysics::build_body(const ObjectBlueprint::Body& settings, const ObjectPose& pose,
                               int group) {
    btVector3 inertia(0, 0, 0);
    // Otherwise the inertia stays zero, which Bullet takes as a body that no torque turns.
    if (settings.mass > 0.0f && compound_->getNumChildShapes() > 0) {
        compound_->calculateLocalInertia(settings.mass, inertia);
    }
    btRigidBody::btRigidBodyConstructionInfo info(settings.mass, nullptr, compound_.get(), inertia);
    info.m_startWorldTransform = to_bullet(pose.rotation, pose.position);
    rigid_ = std::make_unique<btRigidBody>(info);
    if (settings.kinematic) {
        rigid_->setCollisionFlags(rigid_->getCollisionFlags() |
                                  btCollisionObject::CF_KINEMATIC_OBJECT);
        // Keeps Bullet from putting the body to sleep between moves made by code.
        rigid_->setActivationState(DISABLE_DEACTIVATION);
    }
    // Must be set before addRigidBody(), which otherwise gives a dynamic body the world's gravity.
    if (!settings.use_gravity) rigid_->setFlags(rigid_->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    if (settings.freeze_rotation) rigid_->setAngularFactor(0.0f);
    world_.addRigidBody(rigid_.get(), group, meets_every_group);
    trees_.add(*rigid_, object_.layer());
    disturbances_.add(*rigid_);
    if (!settings.use_gravity) rigid_->setGravity(btVector3(0, 0, 0));
    // Remembers the velocity last shared with the component; before_step() compares against it to
    // notice what code has set.
    velocity_out_ = bodies_.front()->linear_velocity;
    if (is_dynamic()) rigid_->setLinearVelocity(to_bullet(velocity_out_));
    agreed_ = pose;
}

void ObjectPhysics::tear_down() {
    // The disturbance is noted while Bullet still holds the bounds, and the object leaves the
    // trees and the world before it is destroyed. Shapes go last, since the bodies and the
    // compound point to them. With nothing built, this does nothing.
    if (rigid_) {
        disturbances_.add(*rigid_);
        trees_.remove(*rigid_);
        world_.removeRigidBody(rigid_.get());
    }
    rigid_.reset();
    compound_.reset();
    for (Loose& loose : loose_) {
        disturbances_.add(*loose.object);
        trees_.remove(*loose.object);
        // Otherwise a later catch_up() would update the bounds of an object that no longer exists.
        late_bounds_.forget(*loose.object);
        world_.removeCollisionObject(loose.object.get());
    }
    loose_.clear();
    shapes_.clear();
    built_.reset();
}

bool ObjectPhysics::is_at_rest() const {
    return is_dynamic() && rigid_->getActivationState() == ISLAND_SLEEPING;
}

bool ObjectPhysics::is_dynamic() const {
    // A rigid body exists only while built_ holds body settings: build() sets built_ first and
    // tear_down() clears it last.
    return rigid_ && built_->body->mass > 0.0f;
}

// A dynamic body moved by code wakes itself but not what lies against it; what moves along with
// a body is no disturbance for that body. Bullet's bounds of a collider standing on its own may
// follow later (see LateBounds); a body's follow at once.
void ObjectPhysics::follow(const ObjectPose& pose) {
    const auto place = [this](btCollisionObject& object, const btTransform& where, bool loose,
                              bool disturbs) {
        // An object already in place disturbs nothing, so a refresh without a move wakes no
        // sleeping body.
        if (object.getWorldTransform() == where) return;
        const btBroadphaseProxy& proxy = *object.getBroadphaseHandle();
        // Copied before the update, which overwrites the bounds in the proxy.
        const btVector3 was_min = proxy.m_aabbMin;
        const btVector3 was_max = proxy.m_aabbMax;
        object.setWorldTransform(where);
        if (loose) {
            late_bounds_.moved(object);
        } else {
            world_.updateSingleAabb(&object);
        }
        trees_.moved(object);
        // With no body simulated there is nothing to wake.
        if (disturbs && !late_bounds_.waiting()) {
            disturbances_.add_move(was_min, was_max, object, carried_by_);
        }
    };
    const btTransform frame = to_bullet(pose.rotation, pose.position);
    for (Loose& loose : loose_) place(*loose.object, frame * loose.offset, true, true);
    if (!rigid_) return;
    if (!is_dynamic()) {
        place(*rigid_, frame, false, true);
        return;
    }
    // A pose still equal to the agreed one came from the simulation itself. Placing the body again
    // would wake it after each step and it could never fall asleep.
    if (!(pose == agreed_)) {
        place(*rigid_, frame, false, false);
        // Bullet keeps a separate transform for interpolation, which setting the world transform
        // leaves at the old place.
        rigid_->setInterpolationWorldTransform(frame);
        rigid_->activate(true);
        agreed_ = pose;
    }
}

void ObjectPhysics::before_step(bool wake, const Disturbances& disturbances) {
    if (!is_dynamic()) return;
    const glm::vec3 wanted = bodies_.front()->linear_velocity;
    // Only a velocity that differs from the last shared one is passed on. If after_step() wrote -3
    // and code leaves it, Bullet's own value stands; if code sets 5, the body gets 5 and wakes.
    if (wanted != velocity_out_) {
        rigid_->setLinearVelocity(to_bullet(wanted));
        velocity_out_ = wanted;
        wake = true;
    }
    if (wake || disturbances.touch(*rigid_)) rigid_->activate(true);
}

void ObjectPhysics::after_step() {
    if (!is_dynamic()) return;
    trees_.moved(*rigid_);
    const btTransform& where = rigid_->getWorldTransform();
    // Moving the object also notifies the watchers of objects that move with it; while this is
    // set, mark_changed() records their moves as carried by this body.
    disturbances_.carrying = rigid_.get();
    object_.transform().set_position(to_glm(where.getOrigin()));
    object_.transform().set_rotation(to_glm(where.getRotation()));
    disturbances_.carrying = nullptr;
    // The body moved the object itself: the refresh this brings finds it where the body is.
    agreed_ = ObjectPose::of(object_);
    // Stored on both sides, so that the next before_step() sees no change unless code makes one.
    velocity_out_ = to_glm(rigid_->getLinearVelocity());
    bodies_.front()->linear_velocity = velocity_out_;
}

Collider* collider_of(const btCollisionObject& object,
                      const btCollisionWorld::LocalShapeInfo* part) {
    const btCollisionShape* shape = object.getCollisionShape();
    if (shape->isCompound()) {
        const auto& compound = static_cast<const btCompoundShape&>(*shape);
        // For a compound, Bullet reports the child's index here. Without a usable index the
        // collider cannot be told, and the answer is null.
        if (!part || part->m_triangleIndex < 0 ||
            part->m_triangleIndex >= compound.getNumChildShapes()) {
            return nullptr;
        }
        // The child index is not the collider's index, since triggers are left out: with a trigger
        // first and a box second, child 0 is the box. The shape's user pointer settles it.
        shape = compound.getChildShape(part->m_triangleIndex);
    }
    return static_cast<Collider*>(shape->getUserPointer());
}

}  // namespace engine
