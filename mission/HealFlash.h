#pragma once

#include "engine/core/Reflection.h"
#include "engine/looks/OverlayLook.h"
#include "kit/PlayerHealth.h"

// A green glow over the fight that fades out when the player's health rises (a med kit used),
// so the player sees it worked.
class HealFlash : public engine::OverlayLook {
public:
    ENGINE_DESCRIBED(HealFlash)
    static constexpr float seconds = 0.6f;

    engine::Ref<kit::PlayerHealth> player;

    void started() override;
    void frame() override;
    void refresh() override;

private:
    float last_hit_points_ = 0.0f;
    float healed_at_ = -1.0f;
};
