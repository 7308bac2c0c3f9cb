/*
 * Detaches an object but keeps its place: the world pose is read while the parent still counts,
 * then written back as the local one.
 */
#include "ui_fx/ParentRemoval.h"

ENGINE_DESCRIBE(disbale_parent) {}

ENGINE_DESCRIBE(remove_parent) {}

void DetachFromParent::started() {
    engine::Transform& transform = object().transform();
    const glm::vec3 position = transform.position();
    const glm::quat rotation = transform.rotation();
    const glm::vec3 scale = transform.world_scale();
    object().set_parent(nullptr);
    transform.set_local_position(position);
    transform.set_local_rotation(rotation);
    transform.set_local_scale(scale);
}
