#pragma once

#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/ObjectWatcher.h"
#include "engine/physics/ColliderShape.h"

namespace engine {

class Collider;
class Disturbances;
class LateBounds;
class LayerTrees;
class RigidBody;
class SceneObject;

// Where an object stands as the physics sees it: its frame in the world and its world scale.
struct ObjectPose {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 scale{1.0f};

    static ObjectPose of(const SceneObject& object);
    bool operator==(const ObjectPose&) const = default;
};

// Everything about an object's colliders and body that Bullet cannot change in place: when any of
// it changes, the object's Bullet objects are built anew.
struct ObjectBlueprint {
    struct Part {
        ColliderShape shape;
        glm::vec3 offset{0.0f};
        bool trigger = false;
        bool operator==(const Part&) const = default;
    };
    struct Body {
        float mass = 0.0f;
        bool kinematic = false;
        bool use_gravity = true;
        bool freeze_rotation = false;
        bool operator==(const Body&) const = default;
    };

    std::vector<Part> parts;
    std::optional<Body> body;
    int group = 0;
    bool operator==(const ObjectBlueprint&) const = default;
};

// The Bullet side of one scene object: a collision object for each collider standing on its own,
// or, with a rigid body, one Bullet body whose compound shape holds the solid colliders (triggers
// still stand on their own, following the object). It watches its object, and when the object
// moves or its colliders change it puts itself on the space's list of what to bring up to date.
// What it builds, moves or takes away it reports to the space's disturbances, which wake the
// bodies there.
class ObjectPhysics final : public ObjectWatcher {
public:
    using ChangeList = std::vector<ObjectPhysics*>;

    // `joined` orders the objects of a space: changes are brought up to date in that order, so a
    // run repeats exactly.
    ObjectPhysics(SceneObject& object, btDiscreteDynamicsWorld& world, LayerTrees& trees,
                  LateBounds& late_bounds, ChangeList& changes, Disturbances& disturbances,
                  std::uint64_t joined);
    ~ObjectPhysics() override;
    ObjectPhysics(const ObjectPhysics&) = delete;
    ObjectPhysics& operator=(const ObjectPhysics&) = delete;

    const std::vector<Collider*>& colliders() const { return colliders_; }
    const std::vector<RigidBody*>& bodies() const { return bodies_; }
    bool empty() const { return colliders_.empty() && bodies_.empty(); }
    std::uint64_t joined() const { return joined_; }
    bool is_at_rest() const;

    // Leaving takes the object's Bullet objects out of the world at once; refresh() rebuilds.
    void add(Collider& collider);
    void remove(Collider& collider);
    void add(RigidBody& body);
    void remove(RigidBody& body);
    // Its object is being taken apart: from now on nothing may reach it.
    void lose_object() { object_lost_ = true; }

    void pose_changed(SceneObject& object) override;
    void layer_changed(SceneObject& object) override;
    // A collider's or the body's settings changed.
    void reshape() { mark_changed(true); }

    // For one on the list of changes: rebuilds what changed and moves what code moved.
    void refresh();
    // Around a simulation step, for dynamic bodies: velocity set by code in (a body whose velocity
    // code changed wakes, and one a disturbance touched), pose and velocity out.
    void before_step(bool wake, const Disturbances& disturbances);
    void after_step();

private:
    void mark_changed(bool reshaped);
    ObjectBlueprint blueprint(const glm::vec3& scale) const;
    std::optional<ObjectBlueprint::Body> body_settings() const;
    static ObjectBlueprint::Part part_of(const Collider& collider, const glm::vec3& scale);
    bool still_built_as(const glm::vec3& scale) const;
    void build(const ObjectBlueprint& blueprint, const ObjectPose& pose);
    void build_body(const ObjectBlueprint::Body& settings, const ObjectPose& pose, int group);
    void tear_down();
    void follow(const ObjectPose& pose);
    bool is_dynamic() const;

    struct Loose {
        std::unique_ptr<btCollisionObject> object;
        btTransform offset;
    };

    SceneObject& object_;
    btDiscreteDynamicsWorld& world_;
    LayerTrees& trees_;
    LateBounds& late_bounds_;
    ChangeList& changes_;
    Disturbances& disturbances_;
    std::uint64_t joined_;
    std::vector<Collider*> colliders_;
    std::vector<RigidBody*> bodies_;
    bool on_change_list_ = false;
    // The dynamic body whose motion alone moved the object since the last refresh, if any.
    const btCollisionObject* carried_by_ = nullptr;
    // Beyond a move: colliders, body or layer may differ from what was built.
    bool reshaped_ = false;
    bool object_lost_ = false;

    std::optional<ObjectBlueprint> built_;
    glm::vec3 built_scale_{1.0f};
    std::vector<std::unique_ptr<btCollisionShape>> shapes_;
    std::vector<Loose> loose_;
    std::unique_ptr<btCompoundShape> compound_;
    std::unique_ptr<btRigidBody> rigid_;
    // The pose the dynamic body and the transform last agreed on; a different transform means code
    // moved the object.
    ObjectPose agreed_;
    glm::vec3 velocity_out_{0.0f};
};

// The collider a query touched, from the Bullet object and, for a compound, the child index.
Collider* collider_of(const btCollisionObject& object,
                      const btCollisionWorld::LocalShapeInfo* part);

}  // namespace engine
