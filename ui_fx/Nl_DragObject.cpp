/*
 * Lets the mouse drag a rigid body and the input axes turn it. A frame takes the object on a press
 * over it, then moves it until the button is released, turning it while the hold key is down.
 * Nothing happens until Cam, shared by all instances, is set.
 */
#include "ui_fx/Nl_DragObject.h"

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsSpace.h"
#include "engine/scenes/CameraRays.h"

engine::Ref<engine::Camera> Nl_DragObject::Cam;

ENGINE_DESCRIBE(Nl_DragObject) {
    t.static_field(ENGINE_NAMED(Cam))
        .field(ENGINE_NAMED(rigidboy))
        .field(ENGINE_NAMED(distanceZ))
        .field(ENGINE_NAMED(isTaken))
        .field(ENGINE_NAMED(offset))
        .run_reset(&Nl_DragObject::reset_run);
}

void Nl_DragObject::reset_run() {
    // Being static, Cam would otherwise carry over into the next run.
    Cam = nullptr;
}

namespace {

// Farther than the tool is ever used.
constexpr float reach = 1000.0f;

}  // namespace

void Nl_DragObject::started() {
    rigidboy = sibling<engine::RigidBody>();
}

void Nl_DragObject::frame() {
    if (!Cam || !rigidboy) return;
    const engine::Input& input = world().input();
    const auto mouse = input.mouse_position();
    // With no mouse position a drag is suspended, not ended: isTaken stays set and gravity stays
    // off.
    if (!mouse) return;
    // The hold key is needed to start a drag but not to keep it; letting go only stops the
    // turning.
    if (input.key_held(hold_key) && input.key_pressed(drag_button) && mouse_is_over(*mouse)) {
        take(*mouse);
    }
    if (!isTaken) return;
    follow(*mouse);
    turn();
}

bool Nl_DragObject::mouse_is_over(glm::vec2 mouse) const {
    const engine::Ray ray = engine::pointer_ray(*Cam, mouse);
    const auto hit =
        world().service<engine::PhysicsSpace>().ray_cast(ray.origin, ray.direction, reach);
    return hit && hit->object == &object();
}

void Nl_DragObject::take(glm::vec2 mouse) {
    isTaken = true;
    const glm::vec3 position = object().transform().position();
    distanceZ = glm::distance(Cam->object().transform().position(), position);
    // Keeps the body from jumping to the pointer: with the body at x 5 and the pointer's point at
    // 4.8, the offset is 0.2, so moving the pointer to 6 puts the body at 6.2.
    offset = position - engine::pointer_to_world(*Cam, mouse, distanceZ);
    rigidboy->linear_velocity = glm::vec3(0.0f);
    rigidboy->use_gravity = false;
    rigidboy->freeze_rotation = true;
}

void Nl_DragObject::follow(glm::vec2 mouse) {
    if (world().input().key_held(drag_button)) {
        rigidboy->move_to(engine::pointer_to_world(*Cam, mouse, distanceZ) + offset);
        return;
    }
    // Release turns gravity and rotation on whatever they were before the take.
    rigidboy->use_gravity = true;
    rigidboy->freeze_rotation = false;
    isTaken = false;
}

void Nl_DragObject::turn() {
    const engine::Input& input = world().input();
    if (!input.key_held(hold_key)) return;
    const float step = turn_degrees_per_second * world().clock().scaled_step();
    engine::Transform& transform = object().transform();
    if (const float sideways = input.axis("horizontal"); sideways != 0.0f) {
        transform.rotate({0, 1, 0}, step * sideways);
    }
    if (const float upwards = input.axis("vertical"); upwards != 0.0f) {
        transform.rotate({1, 0, 0}, step * upwards);
    }
}
