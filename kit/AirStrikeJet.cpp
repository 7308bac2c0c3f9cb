#include "kit/AirStrikeJet.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/core/World.h"
#include "kit/EnemyHealth.h"
#include "kit/OneShot.h"
#include "kit/VehicleAI.h"

namespace kit {
namespace {

glm::vec3 flat(glm::vec3 v) {
    v.y = 0.0f;
    return v;
}

}  // namespace

ENGINE_DESCRIBE(AirStrikeJet) {
    t.field(ENGINE_NAMED(speed))
        .field(ENGINE_NAMED(blast_radius))
        .field(ENGINE_NAMED(bomb_damage))
        .field(ENGINE_NAMED(target_distance))
        .field(ENGINE_NAMED(altitude))
        .field(ENGINE_NAMED(leave_seconds))
        .field(ENGINE_NAMED(has_bombed))
        .field(ENGINE_NAMED(flight_sound))
        .field(ENGINE_NAMED(flight_volume))
        .field(ENGINE_NAMED(blast_sound))
        .field(ENGINE_NAMED(blast_volume));
}

// Whoever calls the strike in has turned the jet towards the player before its first frame.
void AirStrikeJet::started() {
    play_one_shot(*this, flight_sound, flight_volume);
    engine::Transform& where = object().transform();
    if (!target_) {
        const engine::SceneObject* player = world().find_with_tag(player_tag);
        // The position is copied once, so a player who runs on does not drag the target along.
        target_ = player ? player->transform().position()
                         : where.position() + flight_direction() * target_distance;
    }
    const glm::vec3 at = where.position();
    where.set_position({at.x, target_->y + altitude, at.z});
}

void AirStrikeJet::frame() {
    const float step = world().clock().scaled_step();
    // While scaled time stands still the jet neither moves nor bombs.
    if (step <= 0.0f || !target_) return;
    engine::Transform& where = object().transform();
    where.set_position(where.position() + flight_direction() * speed * step);
    if (!has_bombed && is_past_target()) {
        bomb();
        call_after(leave_seconds, [this] { object().destroy(); });
    }
}

// Level flight along its facing; a jet set to look straight down flies along +X.
glm::vec3 AirStrikeJet::flight_direction() const {
    const glm::vec3 heading = flat(object().transform().forward());
    const float length = glm::length(heading);
    return length > 1e-4f ? heading / length : glm::vec3(1, 0, 0);
}

bool AirStrikeJet::is_past_target() const {
    // Positive while the target lies ahead, whatever the height. Flying along +X to a target at x
    // 10, the jet gets 0.5 at 9.5 and -0.2 at 10.2, so a step that jumps over the point still
    // counts.
    return glm::dot(flat(*target_ - object().transform().position()), flight_direction()) <= 0.0f;
}

void AirStrikeJet::bomb() {
    has_bombed = true;
    play_one_shot(*this, blast_sound, blast_volume);
    for (EnemyHealth* enemy : world().find_components<EnemyHealth>()) {
        if (enemy->is_dead) continue;
        const glm::vec3 at = enemy->object().transform().position();
        if (enemy->sibling<VehicleAI>()) {
            // The strike is flown against the vehicles: any under it, on the ground or in the
            // air above, is wrecked.
            if (glm::length(flat(at - *target_)) <= blast_radius) {
                enemy->take_hit(std::max(bomb_damage, enemy->hit_points), false);
            }
        } else if (glm::distance(at, *target_) <= blast_radius) {
            enemy->take_hit(bomb_damage, false);
        }
    }
}

}  // namespace kit
