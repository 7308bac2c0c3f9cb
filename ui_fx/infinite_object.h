#pragma once

#include "engine/core/Reflection.h"

// Keeps the first such object of a run alive across scene loads and removes the copies that
// later scenes bring.
class infinite_object : public engine::Component {
public:
    ENGINE_DESCRIBED(infinite_object)

    static bool objCreated;

    // Back to a fresh launch.
    static void reset_run();

    void created() override;
};
