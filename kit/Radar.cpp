/*
 * Finds living enemies near the player and caches them as bearings and distances, gathering again
 * on the first request of a new frame.
 */
#include "kit/Radar.h"

#include <cmath>

#include "engine/core/World.h"
#include "kit/EnemyHealth.h"

namespace kit {

ENGINE_DESCRIBE(Radar) {
    t.field(ENGINE_NAMED(range));
}

const std::vector<RadarBlip>& Radar::blips() const {
    const std::uint64_t frame = world().clock().frame_count();
    // The flag covers the first request, when the frame count could equal the initial 0.
    if (!gathered_ || gathered_in_frame_ != frame) {
        gather();
        gathered_in_frame_ = frame;
        gathered_ = true;
    }
    return blips_;
}

void Radar::gather() const {
    // Cleared before the early returns, so a hidden radar or a missing player gives an empty list.
    blips_.clear();
    if (!object().active_in_hierarchy()) return;
    const engine::SceneObject* player = world().find_with_tag(player_tag);
    if (!player) return;
    const engine::Transform& view = player->transform();
    for (engine::SceneObject* enemy : world().find_all_with_tag(enemy_tag)) {
        const auto* health = enemy->get<EnemyHealth>();
        if (!health || health->is_dead) continue;
        glm::vec3 offset = enemy->transform().position() - view.position();
        offset.y = 0.0f;
        const float distance = glm::length(offset);
        if (distance > range) continue;
        const float across = glm::dot(offset, view.right());
        const float ahead = glm::dot(offset, view.forward());
        // An enemy 10 to the right and 10 ahead gives 45 degrees; one directly to the right gives
        // 90.
        blips_.push_back({glm::degrees(std::atan2(across, ahead)), distance});
    }
}

}  // namespace kit
