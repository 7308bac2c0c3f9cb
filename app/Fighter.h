#pragma once

#include <memory>

#include "app/PilotMode.h"
#include "app/ScreenHands.h"
#include "engine/core/World.h"

namespace app {

// The autopilot's hands and eyes in a running mission: each frame it sets the look, move, fire
// and reload actions and taps the item buttons, as a player's thumbs would.
class Fighter {
public:
    virtual ~Fighter() = default;
    // The start button was pressed: a new mission, with nothing noticed yet.
    virtual void mission_started() {}
    virtual void fight() = 0;
};

std::unique_ptr<Fighter> make_fighter(PilotMode mode, engine::World& world, ScreenHands& hands);

}  // namespace app
