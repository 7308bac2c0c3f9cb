/*
 * Rebuilds the radar picture from its sibling components at each refresh: the disc and rings sized
 * from the screen rectangle, then a dot for each blip.
 */
#include "kit/RadarLook.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/PointerRouter.h"
#include "kit/Radar.h"

namespace kit {

ENGINE_DESCRIBE(RadarLook) {}

void RadarLook::refresh() {
    // Emptied first, so returning early leaves nothing on screen.
    shapes.clear();
    const auto* radar = sibling<Radar>();
    const auto* area = sibling<engine::RectArea>();
    // Drawn over the canvas, the radar keeps out of sight under a panel, an overlay or a house
    // ad that stands over it.
    if (!radar || !area || engine::covered(world(), object())) return;
    const engine::ScreenRect rect = area->screen_rect();
    const glm::vec2 centre = rect.center();
    const float outer = std::min(rect.width, rect.height) / 2;
    shapes.push_back(engine::OverlayRing{centre, 0.0f, outer, {0.02f, 0.1f, 0.04f, 0.6f}});
    shapes.push_back(engine::OverlayRing{centre, outer - 2.5f, outer, {0.4f, 0.9f, 0.45f, 0.8f}});
    shapes.push_back(
        engine::OverlayRing{centre, outer * 0.5f - 1.0f, outer * 0.5f, {0.4f, 0.9f, 0.45f, 0.35f}});
    shapes.push_back(engine::OverlayRing{centre, 0.0f, 4.0f, {0.8f, 1.0f, 0.8f, 1.0f}, 16});
    for (const RadarBlip& blip : radar->blips()) {
        // With range 80, outer 68 and distance 40, the dot sits at 0.5 * 60 = 30. The margin of 8
        // is the dot's 5.5 plus the rim's 2.5, so the farthest dot just touches the rim.
        const float reach =
            std::min(blip.distance / std::max(radar->range, 1.0f), 1.0f) * (outer - 8);
        const float angle = glm::radians(blip.bearing);
        // Sine goes to x and cosine to y because bearings start straight ahead: 0 lies along +y,
        // 90 along +x.
        const glm::vec2 at = centre + reach * glm::vec2(std::sin(angle), std::cos(angle));
        shapes.push_back(engine::OverlayRing{at, 0.0f, 5.5f, {1.0f, 0.2f, 0.15f, 1.0f}, 16});
    }
}

}  // namespace kit
