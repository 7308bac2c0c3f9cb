/*
 * Sends an interface sound from the sender to the main camera's object, whichever camera that is
 * at the moment of the call.
 */
#include "contracts/UiSound.h"

#include <string>

#include "engine/core/World.h"
#include "engine/scenes/Camera.h"

void play_ui_sound(const engine::Component& sender, const engine::Message<>& sound,
                   engine::Delivery delivery) {
    engine::World& world = sender.world();
    if (engine::Camera* camera = world.main_camera()) {
        sender.send(&camera->object(), sound, delivery);
        return;
    }
    // Without a camera nothing is sent, and an optional delivery passes silently.
    if (delivery == engine::Delivery::receiver_required) {
        world.log().error("message \"" + std::string(sound.name()) +
                          "\" has no receiver: there is no main camera");
    }
}
