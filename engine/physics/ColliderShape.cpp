/*
 * Works out a collider shape's extents under its object's world scale, by a rule of its own for
 * each kind.
 */
#include "engine/physics/ColliderShape.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr float smallest_extent = 0.001f;

float usable(float extent) {
    // NaN and infinity also give the smallest extent.
    return std::isfinite(extent) ? std::max(std::abs(extent), smallest_extent) : smallest_extent;
}
}  // namespace

ColliderShape ColliderShape::scaled_by(const glm::vec3& scale) const {
    const glm::vec3 size = glm::abs(scale);
    switch (kind) {
        case Kind::box:
            return {
                kind,
                {usable(extent.x * size.x), usable(extent.y * size.y), usable(extent.z * size.z)}};
        case Kind::sphere:
            // A sphere must stay round, so the largest axis wins: radius 0.5 under scale (1, 2, 3)
            // gives 1.5.
            return {kind, {usable(extent.x * std::max({size.x, size.y, size.z})), 0.0f, 0.0f}};
        case Kind::capsule:
            return {kind,
                    {usable(extent.x * std::max(size.x, size.z)), usable(extent.y * size.y), 0.0f}};
    }
    return *this;
}

}  // namespace engine
