#pragma once

#include "engine/core/Reflection.h"
#include "engine/looks/Look.h"

namespace engine {

// The first-person eye: on a camera's object, it says the world is seen through that camera with
// the weapon in hand drawn over it, and shaken by the blasts nearby.
class EyeLook : public Look {
public:
    ENGINE_DESCRIBED(EyeLook)
};

}  // namespace engine
