#pragma once

#include "engine/core/Reflection.h"

// Hides its object `disable_after` seconds of game time after each time it is shown; with the
// clock stopped it stays.
class diable_after : public engine::Component {
public:
    ENGINE_DESCRIBED(diable_after)

    float disable_after = 1.5f;

    void activated() override;

    void disable();
};
