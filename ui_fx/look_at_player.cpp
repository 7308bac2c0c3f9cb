#include "ui_fx/look_at_player.h"

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "contracts/GameTags.h"
#include "engine/core/World.h"

ENGINE_DESCRIBE(look_at_player) {
    t.field(ENGINE_NAMED(player));
}

namespace {

constexpr glm::vec3 world_up{0.0f, 1.0f, 0.0f};

// The turn that faces along `direction`, upright, or with its top towards -Z when it looks
// straight up or down.
glm::quat facing(const glm::vec3& direction) {
    const glm::vec3 along = glm::normalize(direction);
    const bool vertical = std::abs(glm::dot(along, world_up)) > 0.9999f;
    return glm::quatLookAt(along, vertical ? glm::vec3(0.0f, 0.0f, -1.0f) : world_up);
}

}  // namespace

void look_at_player::started() {
    player = world().find_with_tag(tags::Player);
}

void look_at_player::frame() {
    if (!player) return;
    engine::Transform& transform = object().transform();
    const glm::vec3 towards = player->transform().position() - transform.position();
    if (!(glm::length(towards) > 1e-6f)) return;
    transform.set_rotation(glm::slerp(transform.rotation(), facing(towards), blend_per_frame));
}
