/*
 * Rebuilds the blip list from nothing in each late frame, turning the positions of living enemies
 * into bearings and distances relative to the player's transform.
 */
#include "kit/Radar.h"

#include <cmath>

#include "engine/core/World.h"
#include "kit/EnemyHealth.h"

namespace kit {

ENGINE_DESCRIBE(Radar) {
    t.field(ENGINE_NAMED(range));
}

// After the frame's movement, so the blips show where everyone ended up.
void Radar::late_frame() {
    blips.clear();
    const engine::SceneObject* player = world().find_with_tag(player_tag);
    // The list is already cleared, so with no player the radar goes empty rather than stale.
    if (!player) return;
    const engine::Transform& view = player->transform();
    for (engine::SceneObject* enemy : world().find_all_with_tag(enemy_tag)) {
        const auto* health = enemy->get<EnemyHealth>();
        if (!health || health->is_dead) continue;
        glm::vec3 offset = enemy->transform().position() - view.position();
        // Dropping height makes both the range test and the distance horizontal.
        offset.y = 0.0f;
        const float distance = glm::length(offset);
        if (distance > range) continue;
        const float across = glm::dot(offset, view.right());
        const float ahead = glm::dot(offset, view.forward());
        // An enemy 10 right and 10 ahead gets bearing 45; one directly left gets -90.
        blips.push_back({glm::degrees(std::atan2(across, ahead)), distance});
    }
}

}  // namespace kit
