/*
 * Paints the window's own marks over the game: radar discs, the hit marker, the pad's pointer and
 * the frame counter. They go to one FlatPainter between a single begin and end, placed in
 * reference canvas units. Only the counter's text needs pixels_per_unit, because its picture is
 * made in pixels.
 */
#include "app/desktop/HudPainter.h"

#include <cmath>

#include "engine/ui/RectArea.h"
#include "kit/Radar.h"

namespace desktop {

namespace {

constexpr double hit_marker_seconds = 0.2;

void paint_radar(const kit::Radar& radar, engine::render::FlatPainter& flat) {
    const auto* area = radar.sibling<engine::RectArea>();
    if (!area) return;
    const engine::ScreenRect rect = area->screen_rect();
    const glm::vec2 centre = rect.center();
    // Half the shorter side keeps the disc inside an oblong area: 200 by 160 gives a radius of 80.
    const float outer = std::min(rect.width, rect.height) / 2;
    flat.ring(centre, 0.0f, outer, {0.02f, 0.1f, 0.04f, 0.6f});
    flat.ring(centre, outer - 2.5f, outer, {0.4f, 0.9f, 0.45f, 0.8f});
    flat.ring(centre, outer * 0.5f - 1.0f, outer * 0.5f, {0.4f, 0.9f, 0.45f, 0.35f});
    flat.ring(centre, 0.0f, 4.0f, {0.8f, 1.0f, 0.8f, 1.0f}, 16);
    for (const kit::RadarBlip& blip : radar.blips()) {
        // Blips beyond the range stay on the edge. The 8 units held back are the dot's 5.5 plus
        // the rim's 2.5, so no dot covers the rim. With outer 80 and range 50, a blip at 25 lands
        // 36 units out.
        const float reach =
            std::min(blip.distance / std::max(radar.range, 1.0f), 1.0f) * (outer - 8);
        const float angle = glm::radians(blip.bearing);
        const glm::vec2 at = centre + reach * glm::vec2(std::sin(angle), std::cos(angle));
        flat.ring(at, 0.0f, 5.5f, {1.0f, 0.2f, 0.15f, 1.0f}, 16);
    }
}

void paint_hit_marker(double since_hit, engine::render::FlatPainter& flat) {
    if (since_hit < 0.0 || since_hit > hit_marker_seconds) return;
    // Fades in a straight line: 0.05 seconds after the hit the dots are at 0.75 opacity.
    const float fade = 1.0f - static_cast<float>(since_hit / hit_marker_seconds);
    const glm::vec2 centre{engine::reference_width / 2, engine::reference_height / 2};
    for (int corner = 0; corner < 4; ++corner) {
        // The low bit of the corner picks left or right, the next bit the sign of y, giving the
        // four diagonals.
        const glm::vec2 dir{corner % 2 ? 1.0f : -1.0f, corner / 2 ? 1.0f : -1.0f};
        for (int dot = 0; dot < 5; ++dot) {
            const glm::vec2 at = centre + dir * (16.0f + 2.5f * static_cast<float>(dot));
            flat.ring(at, 0.0f, 1.8f, {1.0f, 1.0f, 1.0f, fade}, 8);
        }
    }
}

}  // namespace

void paint_hud_extras(engine::World& world, const HudExtras& extras,
                      engine::render::FlatPainter& flat, engine::render::TextPainter& text,
                      float pixels_per_unit) {
    flat.begin();
    for (const kit::Radar* radar : world.find_components<kit::Radar>()) paint_radar(*radar, flat);
    paint_hit_marker(extras.since_enemy_hit, flat);
    if (extras.pad_pointer) {
        flat.ring(*extras.pad_pointer, 9.0f, 13.0f, {0, 0, 0, 0.5f}, 24);
        flat.ring(*extras.pad_pointer, 10.0f, 12.0f, {1, 1, 1, 1}, 24);
    }
    if (extras.frame_counter) {
        // The text is made at its real pixel size to stay sharp, then its extent is divided back
        // into canvas units.
        const int size = static_cast<int>(std::lround(20.0f * pixels_per_unit));
        const auto picture = text.picture(*extras.frame_counter, size, 0, -1);
        if (picture.texture) {
            const glm::vec2 extent = glm::vec2(picture.size) / pixels_per_unit;
            engine::render::FlatQuad back;
            // Leaves a margin of 6 units beside the words and 3 above and below them.
            back.rect = {8, engine::reference_height - extent.y - 14, extent.x + 12, extent.y + 6};
            back.top = back.bottom = {0, 0, 0, 0.6f};
            back.corner_radius = 4;
            flat.quad(back);
            engine::render::FlatQuad words;
            words.texture = picture.texture;
            words.rect = {14, engine::reference_height - extent.y - 11, extent.x, extent.y};
            words.top = words.bottom = {0.6f, 1.0f, 0.6f, 1.0f};
            flat.quad(words);
        }
    }
    flat.end();
}

}  // namespace desktop
