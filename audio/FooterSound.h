#pragma once

#include "engine/core/Reflection.h"

// Plays its object's audio source when a scene event asks.
class FooterSound : public engine::Component {
public:
    ENGINE_DESCRIBED(FooterSound)

    void PLaySound();
};
