#pragma once

#include <optional>
#include <string>

#include <glm/glm.hpp>

#include "engine/core/World.h"
#include "engine/render/FlatPainter.h"
#include "engine/render/TextPainter.h"

namespace desktop {

// What the window adds over the game's own interface: the radar's blips, a hit marker round the
// crosshair when a shot strikes an enemy, the frame counter, and the gamepad's pointer.
struct HudExtras {
    double since_enemy_hit = 100.0;
    std::optional<std::string> frame_counter;
    std::optional<glm::vec2> pad_pointer;
};

void paint_hud_extras(engine::World& world, const HudExtras& extras,
                      engine::render::FlatPainter& flat, engine::render::TextPainter& text,
                      float pixels_per_unit);

}  // namespace desktop
