/*
 * Draws the playing video ad as a full-screen panel with a title, a progress bar and either a
 * close button or a countdown, and passes clicks and the back key on as a request to close. It
 * keeps no state of its own: whether an ad shows and how far it has played is asked of the network
 * each time. Positions are in reference canvas units.
 */
#include "app/desktop/AdOverlay.h"

#include <cmath>
#include <string>

#include "engine/ui/RectArea.h"

namespace desktop {

namespace {

constexpr engine::ScreenRect close_button{1170, 630, 80, 60};

void words(engine::render::FlatPainter& flat, engine::render::TextPainter& text,
           const std::string& line, float size, glm::vec2 centre, float pixels_per_unit) {
    // The text is rendered at the screen's real pixel size to stay sharp, then its extent is
    // divided back into canvas units: size 56 at 1.5 pixels per unit is rendered at 84.
    const auto picture =
        text.picture(line, static_cast<int>(std::lround(size * pixels_per_unit)), 0, 0);
    if (!picture.texture) return;
    const glm::vec2 extent = glm::vec2(picture.size) / pixels_per_unit;
    engine::render::FlatQuad quad;
    quad.texture = picture.texture;
    quad.rect = {centre.x - extent.x / 2, centre.y - extent.y / 2, extent.x, extent.y};
    flat.quad(quad);
}

}  // namespace

void AdOverlay::click(glm::vec2 at) {
    if (showing() && close_button.contains(at)) network_.close();
}

void AdOverlay::back() {
    if (showing()) network_.close();
}

void AdOverlay::paint(engine::render::FlatPainter& flat, engine::render::TextPainter& text,
                      float pixels_per_unit) const {
    const services::VideoAd* ad = network_.playing();
    if (!ad) return;
    flat.begin();
    engine::render::FlatQuad screen;
    screen.rect = {0, 0, engine::reference_width, engine::reference_height};
    screen.top = {0.1f, 0.12f, 0.2f, 1};
    screen.bottom = {0.02f, 0.02f, 0.05f, 1};
    flat.quad(screen);
    words(flat, text, "ADVERTISEMENT", 56, {640, 420}, pixels_per_unit);
    words(flat, text, ad->placement, 26, {640, 340}, pixels_per_unit);
    // An ad without a length shows a full bar, which also avoids dividing by zero.
    const float played = ad->length > 0 ? std::clamp(ad->played / ad->length, 0.0f, 1.0f) : 1.0f;
    engine::render::FlatQuad track;
    track.rect = {340, 250, 600, 12};
    track.top = track.bottom = {1, 1, 1, 0.25f};
    track.corner_radius = 6;
    flat.quad(track);
    // The same quad is narrowed and drawn again over the track: 6 of 15 seconds gives 0.4, so 240
    // of 600 units.
    track.rect.width *= played;
    track.top = track.bottom = {0.95f, 0.72f, 0.2f, 1};
    flat.quad(track);
    if (ad->can_close()) {
        engine::render::FlatQuad button;
        button.rect = close_button;
        button.top = button.bottom = {1, 1, 1, 0.2f};
        button.corner_radius = 10;
        flat.quad(button);
        words(flat, text, "X", 34, close_button.center(), pixels_per_unit);
    } else {
        // Rounded up, so 3.2 seconds left reads 4.
        const int wait = static_cast<int>(std::ceil(ad->skippable_after - ad->played));
        words(flat, text, std::to_string(wait), 30, close_button.center(), pixels_per_unit);
    }
    flat.end();
}

}  // namespace desktop
