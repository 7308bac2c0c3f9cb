#pragma once

#include <string>

#include "engine/looks/Look.h"

namespace engine {

// One of the window's made-in-code models where the object stands: "jet", or "weapon" with the
// weapon's number as its variant. A model on stage is shown alone, in the studio through the
// main camera, as the weapon shop shows its weapons.
class ModelLook : public Look {
public:
    std::string model;
    int variant = 0;
    bool on_stage = false;
};

}  // namespace engine
