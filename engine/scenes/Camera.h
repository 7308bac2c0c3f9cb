#pragma once

#include "engine/core/Reflection.h"

namespace engine {

// A view into the scene. The main camera's object is where interface sounds are asked for.
class Camera : public Component {
public:
    ENGINE_DESCRIBED(Camera)
    bool is_main = true;
    float field_of_view = 60.0f;
};

}  // namespace engine
