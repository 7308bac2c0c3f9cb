#pragma once

#include <vector>

#include "engine/core/World.h"
#include "engine/looks/OverlayLook.h"
#include "engine/render/FlatPainter.h"
#include "engine/render/TextPainter.h"

namespace desktop {

// The overlay looks of the scene, brought up to date, lowest layer first.
std::vector<engine::OverlayLook*> fresh_overlays(const engine::World& world);
// The one that covers the game and takes its input, if any.
engine::OverlayLook* covering(const std::vector<engine::OverlayLook*>& overlays);

// Paints the overlays' shapes in order, those that cover the game or not as asked.
void paint_overlays(const std::vector<engine::OverlayLook*>& overlays, bool covering_ones,
                    engine::render::FlatPainter& flat, engine::render::TextPainter& text,
                    float pixels_per_unit);

}  // namespace desktop
