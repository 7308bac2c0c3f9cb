#pragma once

#include <glm/glm.hpp>

namespace engine {

class World;

// What a component answers when a pointer meets its object's collider, as the main camera sees
// it. Positions are on the reference canvas. The physics space calls these in every frame's
// collider pointers phase: after the interface has had the frame's touches and before the
// components' frame steps.
class PointerHandler {
public:
    // A pointer went down over the collider, with no interface graphic covering the point.
    virtual void pointer_pressed(glm::vec2) {}
    // Every frame while that press lasts, the frame it began included, wherever the pointer is.
    virtual void pointer_held(glm::vec2) {}
    // The pointer of that press went up.
    virtual void pointer_released(glm::vec2) {}

protected:
    ~PointerHandler() = default;
};

// Tells the handlers on the objects under this frame's presses, and those whose presses last or
// end. Nothing happens in a world without colliders or without a main camera.
void route_collider_pointers(World& world);

}  // namespace engine
