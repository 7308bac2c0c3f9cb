#pragma once

#include <glm/glm.hpp>

#include "engine/core/Reflection.h"
#include "engine/physics/RigidBody.h"
#include "engine/scenes/Camera.h"

// A desktop tool for moving physics objects about: with the left Alt key held, a right click on
// the object takes it (still and weightless, its rotation frozen); while the right button stays
// down it follows the mouse at the depth it was taken at, and Alt with the horizontal and
// vertical axes turns it. Letting go of the button drops it under gravity. The tool sees through
// `Cam`, which the scene that uses it sets; without it, or without a rigid body on its object,
// it does nothing.
class Nl_DragObject : public engine::Component {
public:
    ENGINE_DESCRIBED(Nl_DragObject)

    static constexpr const char* hold_key = "left alt";
    static constexpr const char* drag_button = "mouse1";
    static constexpr float turn_degrees_per_second = 100.0f;

    static engine::Ref<engine::Camera> Cam;
    // No camera is known at launch.
    static void reset_run();

    engine::Ref<engine::RigidBody> rigidboy;
    float distanceZ = 0.0f;
    bool isTaken = false;
    glm::vec3 offset{0.0f};

    void started() override;
    void frame() override;

private:
    bool mouse_is_over(glm::vec2 mouse) const;
    void take(glm::vec2 mouse);
    void follow(glm::vec2 mouse);
    void turn();
};
