/*
 * Answers where a ray or a moving sphere first meets a collider, what a ray or a standing sphere
 * touches, and how far a sphere gets when it slides along what it hits. Queries check their input,
 * then apply pending object changes, so that they see objects where code last put them. Rays and
 * sweeps take candidates from the layer trees and hand them to a collector, whose closest
 * fraction, from 1 down to 0, limits the rest of the search. The overlap query goes through
 * Bullet's own world instead, and sliding is built from repeated sweeps.
 */
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ObjectHits.h"
#include "engine/physics/ObjectPhysics.h"
#include "engine/physics/PhysicsSpace.h"

namespace engine {

namespace {
// Nothing reaches further than this, so that an endless distance stays a number.
constexpr float farthest_reach = 100000.0f;
// Lengths are tested as !(length > shortest_length), which turns away NaN as well as lengths too
// small to divide by.
constexpr float shortest_length = 1e-6f;
// The gap a sliding sphere keeps from what it slides along, so that its next sweep starts free.
constexpr float slide_skin = 0.01f;
// Each pass deals with one surface, so a step can bend at three contacts; what is left of it after
// the third is dropped.
constexpr int slide_iterations = 3;

bool is_finite(const glm::vec3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// A zero vector comes back as zero rather than as the NaN a division would give.
glm::vec3 unit(const btVector3& v) {
    const float length = v.length();
    return length > 0.0f ? to_glm(v / length) : glm::vec3(0.0f);
}

btTransform placed_at(const glm::vec3& position) {
    return btTransform(btQuaternion::getIdentity(), to_bullet(position));
}

// length must be the distance between from and to: hits arrive as a fraction of the path, and
// fraction * length turns them into a distance.
struct Path {
    glm::vec3 from;
    glm::vec3 to;
    float length;
};

// The direction need not be a unit vector, as only max_distance sets the reach: direction (0, 0,
// 2) with a distance of 10 ends 10 units along z, not 20.
std::optional<Path> ray_path(const glm::vec3& origin, const glm::vec3& direction,
                             float max_distance) {
    const float direction_length = glm::length(direction);
    if (!is_finite(origin) || !is_finite(direction) || !(direction_length > shortest_length) ||
        !(max_distance > 0.0f)) {
        return std::nullopt;
    }
    const float reach = std::min(max_distance, farthest_reach);
    return Path{origin, origin + direction / direction_length * reach, reach};
}

// Which Bullet objects a query sees: those in a layer of its mask, and triggers only if asked.
struct Filter {
    // A mask of 0 sees nothing. An object's own collision mask plays no part, because the
    // collectors replace Bullet's usual two-way group check with sees().
    std::uint32_t layer_mask;
    bool include_triggers;

    bool sees(const btBroadphaseProxy* proxy) const {
        if ((static_cast<std::uint32_t>(proxy->m_collisionFilterGroup) & layer_mask) == 0) {
            return false;
        }
        // A trigger is recognised by its lack of contact response, so the Bullet object alone
        // decides and no collider has to be looked up.
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        return include_triggers || object->hasContactResponse();
    }
};

RayHit hit_on(Collider& collider, const glm::vec3& point, const glm::vec3& normal, float distance) {
    return {point, normal, distance, &collider, &collider.object()};
}

// Bullet reports a hit's normal in the hit object's own frame unless it says otherwise.
btVector3 world_normal(const btCollisionObject& object, const btVector3& normal, bool in_world) {
    // The basis turns the normal without moving it; the object's position must not be added to a
    // direction.
    return in_world ? normal : object.getWorldTransform().getBasis() * normal;
}

// Collects what a ray meets, in one of two ways. For the nearest hit, each hit lowers
// m_closestHitFraction, which shortens the search; for all hits it stays at 1, so that nothing
// behind a hit is cut off.
class RayHits : public btCollisionWorld::RayResultCallback {
public:
    RayHits(const Path& path, Filter filter, bool nearest_only)
        : path_(path), filter_(filter), nearest_only_(nearest_only) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override { return filter_.sees(proxy); }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result,
                             bool normal_in_world) override {
        Collider* collider = collider_of(*result.m_collisionObject, result.m_localShapeInfo);
        // An object without a collider leaves the limit as it was, so it does not hide what stands
        // behind it.
        if (!collider) return m_closestHitFraction;
        const btVector3 normal =
            world_normal(*result.m_collisionObject, result.m_hitNormalLocal, normal_in_world);
        take(*collider, *result.m_collisionObject, result.m_hitFraction, unit(normal));
        return m_closestHitFraction;
    }

    // Tests the object in closed form where its shape allows, else as Bullet's ray test does.
    void test(btCollisionObject& object, const btTransform& from, const btTransform& to) {
        // Radius 0 makes the path a plain ray. tested without a hit is a definite miss; only an
        // untested shape goes on to Bullet, which reports back through addSingleResult.
        const ObjectHitTest direct = test_path_against(object, path_.from, path_.to, 0.0f);
        if (!direct.tested) {
            btCollisionWorld::rayTestSingle(from, to, &object, object.getCollisionShape(),
                                            object.getWorldTransform(), *this);
            return;
        }
        // The comparison is strict: of two equal fractions the first stays, and a hit at the very
        // end of the path, fraction 1, does not count here.
        if (!direct.hit || !(direct.hit->fraction < m_closestHitFraction)) return;
        Collider* collider = collider_of(object, nullptr);
        if (collider) take(*collider, object, direct.hit->fraction, direct.hit->normal);
    }

    // Every hit, nearest first.
    std::vector<RayHit> nearest_first() {
        // Candidates come in tree order, so the hits need sorting; a stable sort keeps hits at
        // equal distance in the order they were found.
        std::stable_sort(hits_.begin(), hits_.end(),
                         [](const RayHit& a, const RayHit& b) { return a.distance < b.distance; });
        // This empties the collector, so it is to be called once, after the cast.
        return std::move(hits_);
    }
    // A query for the nearest hit keeps that one alone: each hit it takes is nearer than the last.
    const std::optional<RayHit>& nearest() const { return nearest_; }

private:
    // Does not compare fractions itself: its callers pass only hits within the current limit. On a
    // path 20 long, fraction 0.25 gives a distance of 5 and a point a quarter of the way along.
    void take(Collider& collider, const btCollisionObject& object, float fraction,
              const glm::vec3& normal) {
        const RayHit hit = hit_on(collider, path_.from + (path_.to - path_.from) * fraction, normal,
                                  fraction * path_.length);
        // The base class's hasHit() goes by this pointer.
        m_collisionObject = &object;
        if (nearest_only_) {
            nearest_ = hit;
            m_closestHitFraction = fraction;
        } else {
            hits_.push_back(hit);
        }
    }

    Path path_;
    Filter filter_;
    bool nearest_only_;
    std::vector<RayHit> hits_;
    std::optional<RayHit> nearest_;
};

// Keeps the nearest hit of a moving sphere. The hit's distance is how far the centre travels
// before contact, while its point lies on the touched surface.
class SweepHit : public btCollisionWorld::ConvexResultCallback {
public:
    SweepHit(const Path& path, Filter filter, float radius)
        : path_(path), filter_(filter), radius_(radius) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override { return filter_.sees(proxy); }

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result,
                             bool normal_in_world) override {
        Collider* collider = collider_of(*result.m_hitCollisionObject, result.m_localShapeInfo);
        if (!collider) return m_closestHitFraction;
        const btVector3 normal =
            world_normal(*result.m_hitCollisionObject, result.m_hitNormalLocal, normal_in_world);
        // Despite its name, m_hitPointLocal is in world space for a convex sweep, so unlike the
        // normal it needs no turning.
        take(*collider, result.m_hitFraction, to_glm(result.m_hitPointLocal), unit(normal));
        return m_closestHitFraction;
    }

    // Tests the object in closed form where its shape allows, else as Bullet's sweep does.
    void test(const btConvexShape& sphere, const btTransform& from, const btTransform& to,
              btCollisionObject& object) {
        const ObjectHitTest direct = test_path_against(object, path_.from, path_.to, radius_);
        if (!direct.tested) {
            btCollisionWorld::objectQuerySingle(&sphere, from, to, &object,
                                                object.getCollisionShape(),
                                                object.getWorldTransform(), *this, 0.0f);
            return;
        }
        if (!direct.hit || !(direct.hit->fraction < m_closestHitFraction)) return;
        Collider* collider = collider_of(object, nullptr);
        if (!collider) return;
        const glm::vec3& normal = direct.hit->normal;
        const glm::vec3 centre = path_.from + (path_.to - path_.from) * direct.hit->fraction;
        // The contact lies one radius from the centre, against the normal: with radius 0.5, centre
        // (0, 0.5, 0) and normal (0, 1, 0) it is (0, 0, 0).
        take(*collider, direct.hit->fraction, centre - normal * radius_, normal);
    }

    std::optional<RayHit> hit;

private:
    void take(Collider& collider, float fraction, const glm::vec3& point, const glm::vec3& normal) {
        m_closestHitFraction = fraction;
        hit = hit_on(collider, point, normal, fraction * path_.length);
    }

    Path path_;
    Filter filter_;
    float radius_;
};

// Gathers the objects a probe touches. Bullet calls it for each contact point, so an object
// touched at several points or through several colliders must be sifted down to one entry. The
// probe is held by reference and must outlive the collector.
class Overlaps : public btCollisionWorld::ContactResultCallback {
public:
    Overlaps(const btCollisionObject& probe, Filter filter) : probe_(probe), filter_(filter) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override { return filter_.sees(proxy); }

    // For a body's compound shape the wrapper holds the child that was touched.
    btScalar addSingleResult(btManifoldPoint&, const btCollisionObjectWrapper* first, int, int,
                             const btCollisionObjectWrapper* second, int, int) override {
        // The probe can be on either side of the pair, so the other side is found by comparing
        // with it.
        const btCollisionObjectWrapper* other =
            first->getCollisionObject() == &probe_ ? second : first;
        const auto* collider =
            static_cast<const Collider*>(other->getCollisionShape()->getUserPointer());
        if (collider && std::find(found.begin(), found.end(), &collider->object()) == found.end()) {
            found.push_back(&collider->object());
        }
        return 0;
    }

    std::vector<SceneObject*> found;

private:
    const btCollisionObject& probe_;
    Filter filter_;
};

// As Bullet's own ray test, but the candidates come from the trees of the mask's layers.
void cast_ray(const LayerTrees& trees, const Path& path, Filter filter, LayerTrees::Order order,
              RayHits& hits) {
    const btTransform from = placed_at(path.from);
    const btTransform to = placed_at(path.to);
    // A ray has no thickness, so the box swept along it is a single point.
    const btVector3 point(0, 0, 0);
    trees.along(from.getOrigin(), to.getOrigin(), point, point, filter.layer_mask, order,
                [&](btCollisionObject& object) {
                    // Nothing can be nearer than a hit at fraction 0, so the remaining candidates
                    // are passed over.
                    if (hits.m_closestHitFraction > 0.0f &&
                        hits.needsCollision(object.getBroadphaseHandle())) {
                        hits.test(object, from, to);
                    }
                    // Hands the walk the current limit, which a nearest-hit query may just have
                    // lowered.
                    return hits.m_closestHitFraction;
                });
}

// As Bullet's own sweep test, but the candidates come from the trees of the mask's layers.
std::optional<RayHit> sweep_sphere(const LayerTrees& trees, const btSphereShape& sphere,
                                   const Path& path, Filter filter) {
    SweepHit result(path, filter, static_cast<float>(sphere.getRadius()));
    const btTransform from = placed_at(path.from);
    const btTransform to = placed_at(path.to);
    btVector3 box_min, box_max;
    // Taken at the identity, the box is relative to the sphere's centre: radius 0.5 gives -0.5 to
    // 0.5 on each axis. The path's ends are passed separately.
    sphere.getAabb(btTransform::getIdentity(), box_min, box_max);
    trees.along(from.getOrigin(), to.getOrigin(), box_min, box_max, filter.layer_mask,
                LayerTrees::Order::nearest_first, [&](btCollisionObject& object) {
                    if (result.m_closestHitFraction > 0.0f &&
                        result.needsCollision(object.getBroadphaseHandle())) {
                        result.test(sphere, from, to, object);
                    }
                    return result.m_closestHitFraction;
                });
    return result.hit;
}
}  // namespace

std::optional<RayHit> PhysicsSpace::ray_cast(const glm::vec3& origin, const glm::vec3& direction,
                                             float max_distance, std::uint32_t layer_mask,
                                             bool include_triggers) {
    const std::optional<Path> path = ray_path(origin, direction, max_distance);
    if (!path) return std::nullopt;
    // Must come before the trees are searched, or objects moved or reshaped since the last update
    // would be found as they were.
    bring_up_to_date();
    const Filter filter{layer_mask, include_triggers};
    RayHits hits(*path, filter, true);
    cast_ray(trees_, *path, filter, LayerTrees::Order::nearest_first, hits);
    return hits.nearest();
}

std::vector<RayHit> PhysicsSpace::ray_cast_all(const glm::vec3& origin, const glm::vec3& direction,
                                               float max_distance, std::uint32_t layer_mask,
                                               bool include_triggers) {
    const std::optional<Path> path = ray_path(origin, direction, max_distance);
    if (!path) return {};
    bring_up_to_date();
    const Filter filter{layer_mask, include_triggers};
    RayHits hits(*path, filter, false);
    // With no limit to lower, visiting near objects first would gain nothing; the hits are sorted
    // afterwards.
    cast_ray(trees_, *path, filter, LayerTrees::Order::as_built, hits);
    return hits.nearest_first();
}

std::optional<RayHit> PhysicsSpace::sphere_sweep(const glm::vec3& from, const glm::vec3& to,
                                                 float radius, std::uint32_t layer_mask) {
    // A radius of zero, below zero or NaN turns the sweep into a ray along the same path.
    if (!(radius > 0.0f)) return ray_cast(from, to - from, glm::length(to - from), layer_mask);
    const float length = glm::length(to - from);
    // A sweep that goes nowhere finds nothing, even where the sphere already touches something;
    // overlap_sphere answers that.
    if (!is_finite(from) || !is_finite(to) || !(length > shortest_length)) return std::nullopt;
    bring_up_to_date();
    const btSphereShape sphere(std::min(radius, farthest_reach));
    return sweep_sphere(trees_, sphere, {from, to, length}, {layer_mask, false});
}

std::vector<SceneObject*> PhysicsSpace::overlap_sphere(const glm::vec3& centre, float radius,
                                                       std::uint32_t layer_mask,
                                                       bool include_triggers) {
    if (!is_finite(centre) || !(radius > 0.0f)) return {};
    bring_up_to_date();
    btSphereShape sphere(std::min(radius, farthest_reach));
    // The probe is never added to the world; it lives on the stack for this one test.
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(placed_at(centre));
    Overlaps overlaps(probe, {layer_mask, include_triggers});
    // contactTest finds its candidates by the broadphase's bounds, which may lag while the space
    // has no bodies. They are caught up after the refresh, which may itself move objects, and
    // before the test.
    late_bounds_.catch_up();
    dynamics_->contactTest(&probe, overlaps);
    return std::move(overlaps.found);
}

// Only works out where the sphere would end up; moving an object there is the caller's part. Input
// that is not finite leaves it at from.
glm::vec3 PhysicsSpace::slide_move(const glm::vec3& from, const glm::vec3& wanted_step,
                                   float radius, std::uint32_t layer_mask) {
    if (!is_finite(from) || !is_finite(wanted_step)) return from;
    glm::vec3 position = from;
    glm::vec3 remaining = wanted_step;
    for (int i = 0; i < slide_iterations; ++i) {
        const float length = glm::length(remaining);
        if (!(length > shortest_length)) break;
        const std::optional<RayHit> hit =
            sphere_sweep(position, position + remaining, radius, layer_mask);
        if (!hit) return position + remaining;
        // Up to the contact and off the surface by the skin; what is left of the step loses the
        // part that points into the surface and slides along it.
        const glm::vec3 direction = remaining / length;
        // For example, step (3, 0, 4) has length 5 and direction (0.6, 0, 0.8). Meeting a wall of
        // normal (-1, 0, 0) at distance 2.5 puts the sphere at (1.49, 0, 2) and leaves (1.5, 0, 2)
        // of the step. into is -1.5, so the remainder becomes (0, 0, 2), and if the way is free
        // the sphere ends at (1.49, 0, 4).
        position += direction * hit->distance + hit->normal * slide_skin;
        remaining = direction * (length - hit->distance);
        const float into = glm::dot(remaining, hit->normal);
        // A remainder that already runs along or away from the surface is kept whole; subtracting
        // there would pull the sphere back.
        if (into < 0.0f) remaining -= hit->normal * into;
    }
    // Reached when the step is used up, as after a head-on hit, or when the passes run out, as in
    // a tight corner.
    return position;
}

}  // namespace engine
