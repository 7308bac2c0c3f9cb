#pragma once

#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "app/desktop/FrameReport.h"
#include "engine/core/World.h"
#include "engine/render/FlatPainter.h"
#include "engine/render/TextPainter.h"
#include "engine/ui/RectArea.h"

namespace desktop {

// The F3 overlay's lines: the frame and its parts in milliseconds, and the draw calls and
// triangles; short, so that the overlay fits between the HUD's widgets.
std::vector<std::string> frame_overlay_lines(const FrameTimes& recent);

// A place for a box of `size` on the reference canvas that covers none of the scene's widgets
// or overlays (backgrounds of half the canvas and more aside): along the top edge, then the
// bottom edge. None when every such place is taken.
std::optional<engine::ScreenRect> free_spot(const engine::World& world, glm::vec2 size);

void paint_frame_overlay(const engine::World& world, const FrameTimes& recent,
                         engine::render::FlatPainter& flat, engine::render::TextPainter& text,
                         float pixels_per_unit);

}  // namespace desktop
