/*
 * Chooses the fighter for a pilot mode: precise gets PreciseFighter, and any other value gets
 * HumanFighter.
 */
#include "app/Fighter.h"

#include "app/HumanFighter.h"
#include "app/PreciseFighter.h"

namespace app {

std::unique_ptr<Fighter> make_fighter(PilotMode mode, engine::World& world, ScreenHands& hands) {
    if (mode == PilotMode::precise) return std::make_unique<PreciseFighter>(world, hands);
    return std::make_unique<HumanFighter>(world, hands);
}

}  // namespace app
