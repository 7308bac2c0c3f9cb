#pragma once

#include "engine/core/Reflection.h"

// Holds the HUD's radar object, on the object tagged "HudCanvas", for the HUD to show and hide.
class RadarHandler : public engine::Component {
public:
    ENGINE_DESCRIBED(RadarHandler)

    engine::Ref<engine::SceneObject> Radar;
};
