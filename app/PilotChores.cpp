#include "app/PilotChores.h"

#include "contracts/SavedGame.h"
#include "engine/input/Input.h"
#include "kit/PlayerHealth.h"
#include "kit/WeaponSlots.h"

namespace app {

namespace {
constexpr float badly_hurt = 40.0f;
constexpr std::size_t crowd = 3;
constexpr double seconds_between_strikes = 20.0;
}  // namespace

// Between fights a player tops the clip up rather than run dry in the next one.
void PilotChores::reload_when_low(const engine::SceneObject& player) {
    const auto* slots = player.get<kit::WeaponSlots>();
    const kit::Weapon* weapon = slots ? slots->current_weapon() : nullptr;
    if (!weapon || weapon->is_reloading() || weapon->rounds_in_clip * 2 > weapon->clip_size) return;
    world_.input().pulse(engine::Action::reload);
}

// A med kit when badly hurt; an air strike when a crowd is near and the last strike is long past.
void PilotChores::use_items(const engine::SceneObject& player,
                            const std::vector<engine::SceneObject*>& enemies) {
    const auto* health = player.get<kit::PlayerHealth>();
    if (health && health->health_percent() < badly_hurt &&
        saved::medic_pack_count.get(world_.prefs()) > 0) {
        hands_.tap_when_active("medi_kit_button");
        return;
    }
    const double now = world_.clock().unscaled_time_precise();
    if (now >= next_strike_at_ && saved::air_strike_count.get(world_.prefs()) > 0 &&
        crowd_near(player, enemies)) {
        next_strike_at_ = now + seconds_between_strikes;
        hands_.tap_when_active("air_strike_button");
    }
}

bool PilotChores::crowd_near(const engine::SceneObject& player,
                             const std::vector<engine::SceneObject*>& enemies) const {
    std::size_t near = 0;
    const glm::vec3 position = player.transform().position();
    for (engine::SceneObject* enemy : enemies) {
        if (glm::distance(enemy->transform().position(), position) <= crowd_radius_) ++near;
    }
    return near >= crowd;
}

}  // namespace app
