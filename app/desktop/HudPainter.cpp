#include "app/desktop/HudPainter.h"

#include <cmath>

#include "engine/ui/PointerRouter.h"
#include "engine/ui/RectArea.h"

namespace desktop {

namespace {

constexpr double hit_marker_seconds = 0.2;

void paint_hit_marker(double since_hit, engine::render::FlatPainter& flat) {
    if (since_hit < 0.0 || since_hit > hit_marker_seconds) return;
    const float fade = 1.0f - static_cast<float>(since_hit / hit_marker_seconds);
    const glm::vec2 centre{engine::reference_width / 2, engine::reference_height / 2};
    for (int corner = 0; corner < 4; ++corner) {
        const glm::vec2 dir{corner % 2 ? 1.0f : -1.0f, corner / 2 ? 1.0f : -1.0f};
        for (int dot = 0; dot < 5; ++dot) {
            const glm::vec2 at = centre + dir * (16.0f + 2.5f * static_cast<float>(dot));
            flat.ring(at, 0.0f, 1.8f, {1.0f, 1.0f, 1.0f, fade}, 8);
        }
    }
}

}  // namespace

void paint_hud_extras(const HudExtras& extras, engine::render::FlatPainter& flat) {
    flat.begin();
    paint_hit_marker(extras.since_enemy_hit, flat);
    if (extras.pad_pointer) {
        flat.ring(*extras.pad_pointer, 9.0f, 13.0f, {0, 0, 0, 0.5f}, 24);
        flat.ring(*extras.pad_pointer, 10.0f, 12.0f, {1, 1, 1, 1}, 24);
    }
    flat.end();
}

}  // namespace desktop
