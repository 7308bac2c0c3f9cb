#pragma once

#include <string_view>

#include "engine/core/SceneObject.h"

namespace engine {
class World;
}

// Interface sounds are asked of the sound player on the main camera's object by message name
// ("Click", "play_back_sound", ...). Menus require a receiver; the mission screens do not.
void play_ui_sound(engine::World& world, std::string_view message,
                   engine::Delivery delivery = engine::Delivery::receiver_required);
