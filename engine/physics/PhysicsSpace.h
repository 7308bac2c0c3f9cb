#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

#include "engine/physics/Disturbances.h"
#include "engine/physics/LateBounds.h"
#include "engine/physics/LayerTrees.h"
#include "engine/physics/Layers.h"

class btBroadphaseInterface;
class btCollisionDispatcher;
class btDefaultCollisionConfiguration;
class btDiscreteDynamicsWorld;
struct btOverlapFilterCallback;
class btSequentialImpulseConstraintSolver;

namespace engine {

class Collider;
class ObjectPhysics;
class RigidBody;
class SceneObject;
class World;

// How a collider or body leaves the space: on its own, or with its object, which is being taken
// apart and must not be reached any more.
enum class Departure { alone, with_object };

// What a query touched: the point on the surface, the surface's normal there, how far along the
// query it lies, and whose collider it is.
struct RayHit {
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
    float distance = 0.0f;
    Collider* collider = nullptr;
    SceneObject* object = nullptr;
};

// The colliders and bodies of one world (reached as world.service<PhysicsSpace>()), the queries
// the game asks of them, and the simulation of its rigid bodies, which moves them in the frame's
// physics step phase, after every component's frame().
//
// Every query first brings the space up to date with the scene: colliders follow their objects'
// transforms, so an object moved by code is met where it now stands, and a collider whose
// settings changed is met as it now is. Only what changed since the last query is looked at:
// objects tell the space when they move, and colliders when their settings change. Triggers are
// seen by the queries that ask for them and never block a sweep or a body. A ray or sweep that
// starts inside a collider does not meet that collider. Bad arguments (a zero or broken direction,
// a distance or overlap radius of 0 or less, a mask of 0) find nothing.
class PhysicsSpace {
public:
    explicit PhysicsSpace(World& world);
    ~PhysicsSpace();
    PhysicsSpace(const PhysicsSpace&) = delete;
    PhysicsSpace& operator=(const PhysicsSpace&) = delete;

    glm::vec3 gravity() const;
    void set_gravity(const glm::vec3& gravity);

    // The nearest collider along a ray; the direction need not be normalised.
    std::optional<RayHit> ray_cast(const glm::vec3& origin, const glm::vec3& direction,
                                   float max_distance, std::uint32_t layer_mask = all_layers,
                                   bool include_triggers = false);
    // Every collider along a ray, nearest first.
    std::vector<RayHit> ray_cast_all(const glm::vec3& origin, const glm::vec3& direction,
                                     float max_distance, std::uint32_t layer_mask = all_layers,
                                     bool include_triggers = false);
    // The first contact of a sphere moved from one centre to another; the distance is how far
    // the centre travels until it. A radius of 0 or less sweeps a point, as a ray does.
    std::optional<RayHit> sphere_sweep(const glm::vec3& from, const glm::vec3& to, float radius,
                                       std::uint32_t layer_mask = all_layers);
    // Every object with a collider inside or touching the sphere, each once.
    std::vector<SceneObject*> overlap_sphere(const glm::vec3& centre, float radius,
                                             std::uint32_t layer_mask = all_layers,
                                             bool include_triggers = false);
    // Where a sphere that wants to move by a step ends up when it slides along what it meets,
    // keeping a small gap; it never passes through a collider on its way.
    glm::vec3 slide_move(const glm::vec3& from, const glm::vec3& wanted_step, float radius,
                         std::uint32_t layer_mask = all_layers);

private:
    friend class Collider;
    friend class RigidBody;

    void add(Collider& collider);
    void remove(Collider& collider, Departure departure);
    void add(RigidBody& body);
    void remove(RigidBody& body, Departure departure);
    // A collider or body of the object changed its settings.
    void reshape(const SceneObject& object);
    bool is_at_rest(const SceneObject& object) const;
    // Simulates the frame's scaled time.
    void step_for_frame();

    void bring_up_to_date();
    ObjectPhysics& physics_of(SceneObject& object);
    ObjectPhysics* known_physics_of(const SceneObject& object) const;
    void leave(const SceneObject& object, ObjectPhysics& physics, Departure departure);

    World& world_;
    // Before the broad phase, which keeps it until it goes.
    std::unique_ptr<btOverlapFilterCallback> pair_filter_;
    std::unique_ptr<btDefaultCollisionConfiguration> configuration_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btBroadphaseInterface> broadphase_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<btDiscreteDynamicsWorld> dynamics_;
    LateBounds late_bounds_;
    // What changed since the space was last brought up to date.
    std::vector<ObjectPhysics*> changes_;
    LayerTrees trees_;
    Disturbances disturbances_;
    // After dynamics_, changes_, trees_ and disturbances_, so that they leave those before they
    // go. In the order
    // objects joined, so that a run repeats exactly.
    std::vector<std::unique_ptr<ObjectPhysics>> objects_;
    std::unordered_map<const SceneObject*, ObjectPhysics*> by_object_;
    std::uint64_t joins_ = 0;
    std::size_t body_count_ = 0;
    // Every body wakes at the next step, wherever it is (gravity changed).
    bool wake_bodies_ = false;
};

}  // namespace engine
