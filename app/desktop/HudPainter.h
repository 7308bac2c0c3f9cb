#pragma once

#include <optional>

#include <glm/glm.hpp>

#include "engine/render/FlatPainter.h"

namespace desktop {

// What the window adds over the game's own interface: a hit marker round the crosshair when a
// shot strikes an enemy, and the gamepad's pointer.
struct HudExtras {
    double since_enemy_hit = 100.0;
    std::optional<glm::vec2> pad_pointer;
};

void paint_hud_extras(const HudExtras& extras, engine::render::FlatPainter& flat);

}  // namespace desktop
