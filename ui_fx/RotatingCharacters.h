#pragma once

#include <glm/glm.hpp>

#include "engine/core/Reflection.h"
#include "engine/physics/ColliderPointer.h"

// A model viewer turned by dragging across the object's collider: every frame the pointer has
// moved sideways turns `Character` about its own up axis by 10 degrees, one way or the other,
// however far the pointer went.
class RotatingCharacters : public engine::Component, public engine::PointerHandler {
public:
    ENGINE_DESCRIBED(RotatingCharacters)

    static constexpr float degrees_per_drag = 10.0f;

    engine::Ref<engine::SceneObject> Character;
    glm::vec3 LastMousePos{0.0f};

    void pointer_pressed(glm::vec2 position) override;
    void pointer_held(glm::vec2 position) override;
};
