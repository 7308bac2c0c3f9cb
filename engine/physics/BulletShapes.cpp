#include "engine/physics/BulletShapes.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>

namespace engine {

namespace {
// Bullet keeps a box's faces where they are but rounds its edges by the margin; a margin larger
// than half the thinnest side would turn a thin box inside out.
std::unique_ptr<btCollisionShape> make_box(const glm::vec3& size) {
    const btVector3 half(size.x / 2, size.y / 2, size.z / 2);
    auto box = std::make_unique<btBoxShape>(half);
    box->setMargin(std::min({box->getMargin(), half.x() / 2, half.y() / 2, half.z() / 2}));
    return box;
}
}  // namespace

std::unique_ptr<btCollisionShape> make_bullet_shape(const ColliderShape& shape) {
    switch (shape.kind) {
        case ColliderShape::Kind::box:
            return make_box(shape.extent);
        case ColliderShape::Kind::sphere:
            return std::make_unique<btSphereShape>(shape.extent.x);
        case ColliderShape::Kind::capsule: {
            // Bullet measures a capsule between the centres of its end spheres.
            const float radius = shape.extent.x;
            return std::make_unique<btCapsuleShape>(radius,
                                                    std::max(shape.extent.y - 2 * radius, 0.0f));
        }
    }
    return nullptr;
}

}  // namespace engine
