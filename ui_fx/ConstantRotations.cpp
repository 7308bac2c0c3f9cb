/*
 * Two components that turn their object a little each frame through its transform, mostly scaled
 * by the world's clock so that the turn follows game time.
 */
#include "ui_fx/ConstantRotations.h"

#include "engine/core/World.h"

ENGINE_DESCRIBE(rotate) {
    t.field(ENGINE_NAMED(rotate_along)).field(ENGINE_NAMED(speed));
}

// The speed is a compile-time constant, so there is no field to describe.
ENGINE_DESCRIBE(Rotate) {}

void rotate::frame() {
    // Degrees for this frame: a speed of 10 over a scaled step of 0.02 s gives 0.2.
    const float step = speed * world().clock().scaled_step();
    engine::Transform& transform = object().transform();
    if (rotate_along == "y") {
        transform.rotate({0, 1, 0}, speed);
    } else if (rotate_along == "x") {
        transform.rotate({1, 0, 0}, step);
    } else if (rotate_along == "z") {
        transform.rotate({0, 0, 1}, step);
    } else if (rotate_along == "-z") {
        transform.rotate({0, 0, 1}, -step);
    } else if (rotate_along == "-x") {
        transform.rotate({1, 0, 0}, -step);
    } else {
        world().log().debug("please! check your cordinate for rotating for " + object().name());
    }
}

void Rotate::frame() {
    object().transform().rotate({0, 0, 1}, degrees_per_second * world().clock().scaled_step());
}
