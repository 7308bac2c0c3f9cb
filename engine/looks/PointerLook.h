#pragma once

#include "engine/looks/Look.h"

namespace engine {

// While a pointer look is active and holds, the window captures the mouse for looking around.
class PointerLook : public Look {
public:
    bool holds = false;
};

}  // namespace engine
