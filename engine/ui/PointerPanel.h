#pragma once

#include "engine/core/Reflection.h"

namespace engine {

// Marks a panel whose buttons stand over the play itself (an offer in the middle of a fight):
// while it shows, the mouse is a pointer that clicks them rather than the player's look, and
// looking comes back once it is gone.
class PointerPanel : public Component {
public:
    ENGINE_DESCRIBED(PointerPanel)
};

}  // namespace engine
