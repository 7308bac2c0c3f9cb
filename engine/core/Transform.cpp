/*
 * Derives world poses from local ones on demand and caches them per object. A read climbs to the
 * nearest ancestor with a known pose and fills the caches on the way back; a change clears them
 * downward, then notifies the owner. World-space setters convert to the parent's frame and go
 * through the local setters.
 */
#include "engine/core/Transform.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/SceneObject.h"

namespace engine {

void Transform::touch() {
    // Forgetting comes first, so a pose read during pose_changed() is worked out afresh.
    forget_world_pose();
    owner_.pose_changed();
}

void Transform::forget_world_pose() {
    if (!world_known_) return;
    world_known_ = false;
    for (const auto& child : owner_.children_) child->transform_.forget_world_pose();
}

const Transform::WorldPose& Transform::world_pose() const {
    if (world_known_) return world_;
    const SceneObject* parent = owner_.parent();
    if (parent) {
        const WorldPose& above = parent->transform_.world_pose();
        // Rotation is chained separately because the matrix columns also carry scale.
        world_ = {above.matrix * local_matrix(), above.rotation * local_rotation_};
    } else {
        world_ = {local_matrix(), local_rotation_};
    }
    world_known_ = true;
    return world_;
}

// Translation times rotation times scale, built column by column: the rotation's columns scaled,
// the position last.
glm::mat4 Transform::local_matrix() const {
    const glm::mat3 turn = glm::mat3_cast(local_rotation_);
    return {glm::vec4(turn[0] * local_scale_.x, 0.0f), glm::vec4(turn[1] * local_scale_.y, 0.0f),
            glm::vec4(turn[2] * local_scale_.z, 0.0f), glm::vec4(local_position_, 1.0f)};
}

glm::mat4 Transform::to_world() const {
    return world_pose().matrix;
}

// The translation column of the frame is the parent's frame applied to the local position.
glm::vec3 Transform::position() const {
    if (!owner_.parent()) return local_position_;
    return glm::vec3(world_pose().matrix[3]);
}

glm::quat Transform::rotation() const {
    return owner_.parent() ? world_pose().rotation : local_rotation_;
}

void Transform::set_position(const glm::vec3& position) {
    const SceneObject* parent = owner_.parent();
    if (!parent) {
        set_local_position(position);
        return;
    }
    // Under an unrotated parent at x = 10 with scale 2, world x = 14 becomes local x = 2.
    const glm::mat4 parent_to_local = glm::inverse(parent->transform().to_world());
    set_local_position(glm::vec3(parent_to_local * glm::vec4(position, 1.0f)));
}

void Transform::set_rotation(const glm::quat& rotation) {
    const SceneObject* parent = owner_.parent();
    set_local_rotation(parent ? glm::inverse(parent->transform().rotation()) * rotation : rotation);
}

void Transform::rotate(const glm::vec3& own_axis, float degrees) {
    const float length = glm::length(own_axis);
    // The negated comparison also turns away a NaN length; a zero axis would divide by zero below.
    if (!(length > 0.0f) || !std::isfinite(degrees)) return;
    // Multiplying on the right turns about the object's own axis; on the left it would be the
    // parent's.
    set_local_rotation(local_rotation_ * glm::angleAxis(glm::radians(degrees), own_axis / length));
}

// Multiplies per component and ignores rotation: (2, 1, 1) over (3, 1, 1) gives (6, 1, 1) however
// the child is turned.
glm::vec3 Transform::world_scale() const {
    const SceneObject* parent = owner_.parent();
    return parent ? parent->transform().world_scale() * local_scale_ : local_scale_;
}

}  // namespace engine
