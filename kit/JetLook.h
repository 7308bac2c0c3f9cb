#pragma once

#include "engine/core/Reflection.h"
#include "engine/looks/ModelLook.h"

namespace kit {

// The air-strike jet as the window's jet model, flying where its object goes.
class JetLook : public engine::ModelLook {
public:
    ENGINE_DESCRIBED(JetLook)
    JetLook() { model = "jet"; }
};

}  // namespace kit
