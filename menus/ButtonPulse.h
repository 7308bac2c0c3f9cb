#pragma once

#include <glm/glm.hpp>

#include "engine/core/Reflection.h"

// Makes a button breathe, so the newest playable level catches the eye. Switched off, the
// button stands at its own size.
class ButtonPulse : public engine::Component {
public:
    ENGINE_DESCRIBED(ButtonPulse)

    bool enabled = true;
    // How much larger the button grows at the top of a pulse, and pulses per second.
    float pulse_growth = 0.08f;
    float pulse_rate = 1.5f;

    void created() override;
    void frame() override;

    void set_enabled(bool on);

private:
    glm::vec3 rest_scale_{1.0f};
    float phase_ = 0.0f;
};
