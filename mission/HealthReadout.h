#pragma once

#include "engine/core/Reflection.h"

class InGameGUI;

namespace kit {
class PlayerHealth;
}

// Keeps the HUD's health bar on the player's real health: whenever the hit points change, the
// HUD hears the damage taken in percent of the hit points the player started with.
class HealthReadout : public engine::Component {
public:
    ENGINE_DESCRIBED(HealthReadout)

    engine::Ref<kit::PlayerHealth> player;
    engine::Ref<InGameGUI> ingame_gui;

    void frame() override;

    // 100 minus the health in percent, rounded to a whole number.
    static int overall_damage(float health_percent);

private:
    float last_hit_points_ = -1.0f;
};
