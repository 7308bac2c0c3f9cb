/*
 * Turns averaged frame times into short lines of text and paints them on a dark panel where no
 * shown widget lies. The text is made into pictures first, because their sizes decide how big the
 * panel is; free_spot then looks for room, and only when there is some does painting begin.
 * Positions are in reference canvas units with y growing upwards, and pixels_per_unit converts
 * between those and the pixels of the text pictures.
 */
#include "app/desktop/FrameOverlay.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/looks/OverlayLook.h"
#include "engine/ui/Widgets.h"

namespace desktop {

namespace {

constexpr float text_size = 13.0f;
constexpr float line_gap = 1.0f;
constexpr float padding = 6.0f;
constexpr float edge_gap = 4.0f;
// A smaller step finds tighter gaps, at the cost of more overlap tests on each painted frame.
constexpr float search_step = 10.0f;

// The comparisons are strict, so boxes that only share an edge do not overlap.
bool overlaps(const engine::ScreenRect& a, const engine::ScreenRect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

// What the overlay must not cover: every shown widget and overlay, but not the backgrounds.
std::vector<engine::ScreenRect> taken_places(const engine::World& world) {
    // Without this limit a full-screen backdrop would count as taken and leave no free spot
    // anywhere.
    constexpr float background = engine::reference_width * engine::reference_height / 2;
    std::vector<engine::ScreenRect> taken;
    for (const engine::RectArea* area : world.find_components<engine::RectArea>()) {
        const auto* graphic = area->sibling<engine::Graphic>();
        // An area that only groups others, or whose graphic is fully transparent, blocks nothing
        // unless it has an overlay look.
        const bool shown =
            (graphic && graphic->color.a > 0.0f) || area->sibling<engine::OverlayLook>() != nullptr;
        const engine::ScreenRect rect = area->screen_rect();
        if (shown && rect.width * rect.height < background) taken.push_back(rect);
    }
    return taken;
}

// Shortens counts from 10000 up to keep the line narrow: 9999 stays as it is, 12345 becomes 12.3k.
std::string number(long long count) {
    char text[32];
    if (count >= 10000) {
        std::snprintf(text, sizeof text, "%.1fk", static_cast<double>(count) / 1000.0);
    } else {
        std::snprintf(text, sizeof text, "%lld", count);
    }
    return text;
}

}  // namespace

std::vector<std::string> frame_overlay_lines(const FrameTimes& recent) {
    const auto milliseconds = [](const char* what, double ms) {
        char line[48];
        std::snprintf(line, sizeof line, "%s %.1f ms", what, ms);
        return std::string(line);
    };
    const double total = recent.total_ms();
    char rate[24];
    // The rate comes from the averaged frame time, so 12.5 ms reads as 80 fps; a total of zero, as
    // before the first frame, shows 0 instead of dividing by it.
    std::snprintf(rate, sizeof rate, "  %.0f fps", total > 0.0 ? 1000.0 / total : 0.0);
    return {milliseconds("frame", total) + rate, milliseconds("game", recent.game_ms),
            milliseconds("drawing", recent.drawing_ms), milliseconds("waiting", recent.waiting_ms),
            std::to_string(recent.draw_calls) + " draws  " + number(recent.triangles) + " tris"};
}

std::optional<engine::ScreenRect> free_spot(const engine::World& world, glm::vec2 size) {
    const std::vector<engine::ScreenRect> taken = taken_places(world);
    const auto free = [&](const engine::ScreenRect& spot) {
        return std::none_of(taken.begin(), taken.end(),
                            [&](const engine::ScreenRect& t) { return overlaps(spot, t); });
    };
    // y is a box's lower edge, so the top row starts one box height and a gap below the canvas's
    // upper edge.
    const float top = engine::reference_height - size.y - edge_gap;
    for (const float y : {top, edge_gap}) {
        // Goes from left to right and takes the first spot that fits, so the panel can move when
        // widgets come or go. A box too wide for the canvas never enters the loop and gets no
        // place.
        for (float x = edge_gap; x + size.x <= engine::reference_width - edge_gap;
             x += search_step) {
            const engine::ScreenRect spot{x, y, size.x, size.y};
            if (free(spot)) return spot;
        }
    }
    return std::nullopt;
}

void paint_frame_overlay(const engine::World& world, const FrameTimes& recent,
                         engine::render::FlatPainter& flat, engine::render::TextPainter& text,
                         float pixels_per_unit) {
    // Text is made at a whole pixel size for the window's scale, 20 pixels for 13 units at 1.5
    // pixels a unit, and its pictures are measured back into units below.
    const int pixels = static_cast<int>(std::lround(text_size * pixels_per_unit));
    std::vector<engine::render::TextPicture> lines;
    glm::vec2 extent{0.0f, 0.0f};
    for (const std::string& line : frame_overlay_lines(recent)) {
        lines.push_back(text.picture(line, pixels, 0, -1));
        const glm::vec2 size = glm::vec2(lines.back().size) / pixels_per_unit;
        // The panel is as wide as its widest line and as tall as all lines with their gaps.
        extent.x = std::max(extent.x, size.x);
        extent.y += size.y + line_gap;
    }
    const auto spot = free_spot(world, extent + glm::vec2(2 * padding));
    // Showing nothing is preferred to covering the HUD. Leaving before flat.begin() also keeps
    // begin and end paired.
    if (!spot) return;
    flat.begin();
    engine::render::FlatQuad back;
    back.rect = *spot;
    back.top = back.bottom = {0, 0, 0, 0.6f};
    back.corner_radius = 4;
    flat.quad(back);
    // Starts at the panel's inner top and works down; each line's height comes off first because a
    // quad is placed by its lower edge.
    float y = spot->y + spot->height - padding;
    for (const engine::render::TextPicture& line : lines) {
        const glm::vec2 size = glm::vec2(line.size) / pixels_per_unit;
        y -= size.y;
        // A line without a texture draws nothing but still takes up its height.
        if (line.texture) {
            engine::render::FlatQuad words;
            words.texture = line.texture;
            words.rect = {spot->x + padding, y, size.x, size.y};
            words.top = words.bottom = {0.6f, 1.0f, 0.6f, 1.0f};
            flat.quad(words);
        }
        y -= line_gap;
    }
    flat.end();
}

}  // namespace desktop
