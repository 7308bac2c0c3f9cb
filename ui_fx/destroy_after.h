#pragma once

#include "engine/core/Reflection.h"

// Removes its object `destroy_time` seconds of game time after the scene starts: an effect that
// clears itself away.
class destroy_after : public engine::Component {
public:
    ENGINE_DESCRIBED(destroy_after)

    int destroy_time = 2;

    void started() override;
};
