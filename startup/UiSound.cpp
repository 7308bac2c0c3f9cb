/*
 * Sends a sound message to the main camera's object; without a camera, the message is dropped,
 * with an error logged only when a receiver is required.
 */
#include "startup/UiSound.h"

#include <string>

#include "engine/core/World.h"
#include "engine/scenes/Camera.h"

void play_ui_sound(engine::World& world, std::string_view message, engine::Delivery delivery) {
    if (engine::Camera* camera = world.main_camera()) {
        camera->object().send_message(message, {}, delivery);
        return;
    }
    if (delivery == engine::Delivery::receiver_required) {
        world.log().error("message \"" + std::string(message) +
                          "\" has no receiver: there is no main camera");
    }
}
