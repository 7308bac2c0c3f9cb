/*
 * Converts vectors, rotations and whole poses between glm and Bullet, so the two libraries' types
 * meet in one place.
 */
#pragma once

#include <LinearMath/btTransform.h>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

inline btVector3 to_bullet(const glm::vec3& v) {
    return {v.x, v.y, v.z};
}

inline glm::vec3 to_glm(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

// Rotations set by code need not be normalised; Bullet's must be.
inline btQuaternion to_bullet(const glm::quat& q) {
    const float length = glm::length(q);
    // Written as a negated test so that a NaN length, like a zero one, gives the identity instead
    // of a division.
    if (!(length > 0.0f)) return btQuaternion::getIdentity();
    return {q.x / length, q.y / length, q.z / length, q.w / length};
}

inline glm::quat to_glm(const btQuaternion& q) {
    // glm's constructor takes w first, while Bullet's takes it last.
    return {q.w(), q.x(), q.y(), q.z()};
}

inline btTransform to_bullet(const glm::quat& rotation, const glm::vec3& position) {
    return btTransform(to_bullet(rotation), to_bullet(position));
}

}  // namespace engine
