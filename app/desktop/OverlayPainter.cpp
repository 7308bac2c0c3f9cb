/*
 * Collects the scene's overlay looks, orders them by layer and paints their shapes through the
 * flat painter. The sorted list from fresh_overlays serves both other functions: covering searches
 * it from the top, and paint_overlays follows its order without sorting again.
 */
#include "app/desktop/OverlayPainter.h"

#include <algorithm>
#include <cmath>

#include "app/desktop/FreshLooks.h"

namespace desktop {

namespace {

// Visitor for one overlay shape, with an overload for each kind. A new kind in OverlayShape needs
// an overload here, or std::visit will not compile.
struct ShapePainter {
    engine::render::FlatPainter& flat;
    engine::render::TextPainter& text;
    float pixels_per_unit;

    void operator()(const engine::OverlayQuad& shape) const {
        engine::render::FlatQuad quad;
        quad.rect = shape.rect;
        quad.top = shape.top;
        quad.bottom = shape.bottom;
        quad.corner_radius = shape.corner_radius;
        flat.quad(quad);
    }
    void operator()(const engine::OverlayRing& ring) const {
        flat.ring(ring.centre, ring.inner, ring.outer, ring.color, ring.segments);
    }
    void operator()(const engine::OverlayWords& words) const {
        const auto picture = text.picture(
            words.line, static_cast<int>(std::lround(words.size * pixels_per_unit)), 0, 0);
        // Without a texture the quad would come out as a plain filled block, so the words are
        // skipped.
        if (!picture.texture) return;
        const glm::vec2 extent = glm::vec2(picture.size) / pixels_per_unit;
        engine::render::FlatQuad quad;
        quad.texture = picture.texture;
        // The rect starts at a corner, so half the extent is taken off: words 100 by 20 centred on
        // (640, 360) start at (590, 350).
        quad.rect = {words.centre.x - extent.x / 2, words.centre.y - extent.y / 2, extent.x,
                     extent.y};
        flat.quad(quad);
    }
};

}  // namespace

std::vector<engine::OverlayLook*> fresh_overlays(const engine::World& world) {
    std::vector<engine::OverlayLook*> overlays = fresh_looks<engine::OverlayLook>(world);
    // A stable sort keeps looks on the same layer in the order the world gave them.
    std::stable_sort(overlays.begin(), overlays.end(),
                     [](const auto* a, const auto* b) { return a->layer < b->layer; });
    return overlays;
}

engine::OverlayLook* covering(const std::vector<engine::OverlayLook*>& overlays) {
    // Searching backwards finds the highest covering overlay when several are open.
    const auto found = std::find_if(overlays.rbegin(), overlays.rend(),
                                    [](const auto* overlay) { return overlay->covers_game; });
    return found == overlays.rend() ? nullptr : *found;
}

void paint_overlays(const std::vector<engine::OverlayLook*>& overlays, bool covering_ones,
                    engine::render::FlatPainter& flat, engine::render::TextPainter& text,
                    float pixels_per_unit) {
    const ShapePainter painter{flat, text, pixels_per_unit};
    flat.begin();
    for (const engine::OverlayLook* overlay : overlays) {
        // Each call paints one group only, so covering and other overlays can be painted at
        // separate moments.
        if (overlay->covers_game != covering_ones) continue;
        for (const engine::OverlayShape& shape : overlay->shapes) std::visit(painter, shape);
    }
    flat.end();
}

}  // namespace desktop
