#pragma once

#include <string>

#include "engine/core/Reflection.h"

// The little motion a menu element plays: the newest playable level button pulses, and the
// level pages' backgrounds slide in with a "next" or "pre" trigger. Switched off, it holds the
// element at rest.
class MenuAnimation : public engine::Component {
    ENGINE_DESCRIBED(MenuAnimation)

    bool enabled = true;
    // How much larger the element grows at the top of a pulse, and pulses per second.
    float pulse_growth = 0.08f;
    float pulse_rate = 1.5f;

    void frame() override;

    void set_enabled(bool on);
    void set_trigger(const std::string& trigger);
    const std::string& last_trigger() const { return last_trigger_; }

private:
    void rest();

    std::string last_trigger_;
    float phase_ = 0.0f;
};
