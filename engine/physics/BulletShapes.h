#pragma once

#include <memory>

#include "engine/physics/ColliderShape.h"

class btCollisionShape;

namespace engine {

// A Bullet shape for a shape already scaled to its object (see ColliderShape::scaled_by).
std::unique_ptr<btCollisionShape> make_bullet_shape(const ColliderShape& shape);

}  // namespace engine
