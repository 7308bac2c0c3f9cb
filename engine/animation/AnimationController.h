#pragma once

#include <string>

#include "engine/core/Reflection.h"

namespace engine {

// Plays one named animation of its object while it is enabled; switching it off stops the
// motion where it is, and switching it on starts the animation again from its beginning.
class AnimationController : public Component {
public:
    ENGINE_DESCRIBED(AnimationController)

    std::string animation;

    bool enabled() const { return enabled_; }
    void set_enabled(bool enabled);
    // Scaled seconds the animation has played since it was last enabled.
    float played_seconds() const { return played_seconds_; }

    void frame() override;

private:
    bool enabled_ = true;
    float played_seconds_ = 0.0f;
};

}  // namespace engine
