#pragma once

#include "engine/core/Reflection.h"

// Turns the aim sensitivity chosen in the settings into the player's look speed: when the
// mission starts, the walker beside it turns faster or slower by the stored factor.
class LookSensitivity : public engine::Component {
public:
    ENGINE_DESCRIBED(LookSensitivity)

    static constexpr float default_sensitivity = 1.0f;

    // The factor the walker's look speeds were scaled by, once the mission has started.
    float applied_factor = 1.0f;

    void started() override;

    // The stored sensitivity, within the range the slider can store; a damaged entry counts as
    // the default.
    static float stored_sensitivity(engine::World& world);
};
