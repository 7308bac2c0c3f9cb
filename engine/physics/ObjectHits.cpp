/*
 * Tests a ray or a swept sphere against one Bullet object by formula. The path is brought into the
 * object's frame, where its shape is centred and lies along the axes, the shape's type picks the
 * formula, and the normal found is turned back to the world.
 */
#include "engine/physics/ObjectHits.h"

#include <btBulletCollisionCommon.h>

#include "engine/physics/BulletMath.h"

namespace engine {

namespace {
struct LocalPath {
    glm::vec3 from;
    // The whole way from start to end, not a unit direction.
    glm::vec3 path;
};

std::optional<ShapeHit> meet_box(const btBoxShape& box, const LocalPath& local, float sweep) {
    // The sweep radius is added to the margin round the box's core: half extent 1, margin 0.04 and
    // sweep 0.5 give a core of 0.96 rounded by 0.54.
    if (sweep > 0.0f) {
        return path_meets_box(local.from, local.path, to_glm(box.getHalfExtentsWithoutMargin()),
                              box.getMargin() + sweep, StartInside::stops_inward);
    }
    return path_meets_box(local.from, local.path, to_glm(box.getHalfExtentsWithMargin()), 0.0f,
                          StartInside::passes);
}

std::optional<ShapeHit> meet_capsule(float half_height, float radius, const LocalPath& local,
                                     float sweep) {
    const StartInside inside = sweep > 0.0f ? StartInside::stops_inward : StartInside::passes;
    return path_meets_capsule(local.from, local.path, half_height, radius + sweep, inside);
}

std::optional<ShapeHit> meet_shape(const btCollisionShape& shape, const LocalPath& local,
                                   float sweep) {
    switch (shape.getShapeType()) {
        case BOX_SHAPE_PROXYTYPE:
            return meet_box(static_cast<const btBoxShape&>(shape), local, sweep);
        // A sphere is a capsule whose middle segment has no length.
        case SPHERE_SHAPE_PROXYTYPE:
            return meet_capsule(0.0f, static_cast<const btSphereShape&>(shape).getRadius(), local,
                                sweep);
        // Only capsules get here, because is_tested_directly() has turned other types away; a new
        // type there needs a case here too.
        default: {
            const auto& capsule = static_cast<const btCapsuleShape&>(shape);
            return meet_capsule(capsule.getHalfHeight(), capsule.getRadius(), local, sweep);
        }
    }
}

// Our capsules stand along their object's y axis, as Bullet's default capsule does.
bool is_tested_directly(const btCollisionShape& shape) {
    switch (shape.getShapeType()) {
        case BOX_SHAPE_PROXYTYPE:
        case SPHERE_SHAPE_PROXYTYPE:
            return true;
        case CAPSULE_SHAPE_PROXYTYPE:
            return static_cast<const btCapsuleShape&>(shape).getUpAxis() == 1;
        default:
            return false;
    }
}
}  // namespace

ObjectHitTest test_path_against(const btCollisionObject& object, const glm::vec3& from,
                                const glm::vec3& to, float sweep_radius) {
    const btCollisionShape& shape = *object.getCollisionShape();
    if (!is_tested_directly(shape)) return {};
    const btTransform& frame = object.getWorldTransform();
    // A vector times the basis is turned by its transpose, the inverse of a rotation. The frame
    // has no scale, so lengths stay the same.
    const btMatrix3x3& basis = frame.getBasis();
    const LocalPath local{to_glm(frame.invXform(to_bullet(from))),
                          to_glm(to_bullet(to - from) * basis)};
    std::optional<ShapeHit> hit = meet_shape(shape, local, sweep_radius);
    if (hit) hit->normal = to_glm(basis * to_bullet(hit->normal));
    return {true, hit};
}

}  // namespace engine
