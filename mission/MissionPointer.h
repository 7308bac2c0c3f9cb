#pragma once

#include "engine/core/Reflection.h"
#include "engine/looks/PointerLook.h"

// While the mission is being fought (the clock running, the player there, the game not ended),
// the mouse looks around: the window holds the pointer. The menus and end panels free it.
class MissionPointer : public engine::PointerLook {
public:
    ENGINE_DESCRIBED(MissionPointer)

    void refresh() override;
};
