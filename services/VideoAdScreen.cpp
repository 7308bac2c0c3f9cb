/*
 * Rebuilds the overlay shapes from the ad that the network reports as playing, and passes clicks
 * and the back key to the network as a close request. It stores no ad state of its own, so refresh
 * starts from an empty list and stops there when nothing plays. The opaque backdrop goes in first,
 * and the advert, progress bar and close button follow it.
 */
#include "services/VideoAdScreen.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/World.h"
#include "services/VideoAdNetwork.h"
#include "services/VideoAdverts.h"

namespace services {

namespace {

constexpr engine::ScreenRect close_button{1170, 630, 80, 60};

engine::OverlayQuad filled(engine::ScreenRect rect, engine::Color color, float corner_radius) {
    return {rect, color, color, corner_radius};
}

// The bar of how far the ad has played and the seconds left, under the advert.
void add_progress(std::vector<engine::OverlayShape>& shapes, const VideoAd& ad) {
    // An ad with no positive length counts as fully played, which also avoids dividing by zero;
    // 7.5 of 30 seconds gives 0.25.
    const float played = ad.length > 0 ? std::clamp(ad.played / ad.length, 0.0f, 1.0f) : 1.0f;
    engine::ScreenRect track{340, 60, 600, 12};
    // Rounding up shows 4.2 remaining seconds as 5, so 0 appears only once the length is reached.
    const int left = static_cast<int>(std::ceil(std::max(ad.length - ad.played, 0.0f)));
    shapes.push_back(engine::OverlayWords{std::to_string(left) + " s", 24, {990, 66}});
    // Closing a rewarded video early skips it, and a skipped video pays nothing.
    if (ad.rewarded && played < 1.0f) {
        shapes.push_back(engine::OverlayWords{"Watch to the end for your reward", 22, {640, 30}});
    }
    shapes.push_back(filled(track, {1, 1, 1, 0.25f}, 6));
    // The full track is already stored as a copy, so the same rectangle can be narrowed for the
    // filled part: 0.25 gives 150 of 600.
    track.width *= played;
    shapes.push_back(filled(track, {0.95f, 0.72f, 0.2f, 1}, 6));
}

void add_close_button(std::vector<engine::OverlayShape>& shapes, const VideoAd& ad) {
    if (ad.can_close()) {
        shapes.push_back(filled(close_button, {1, 1, 1, 0.2f}, 10));
        shapes.push_back(engine::OverlayWords{"X", 34, close_button.center()});
        return;
    }
    // Whole seconds until the ad becomes skippable, rounded up: 5 - 1.2 shows 4.
    const int wait = static_cast<int>(std::ceil(ad.skippable_after - ad.played));
    shapes.push_back(engine::OverlayWords{std::to_string(wait), 30, close_button.center()});
}

}  // namespace

ENGINE_DESCRIBE(VideoAdScreen) {}

void VideoAdScreen::refresh() {
    shapes.clear();
    const VideoAd* ad = world().service<VideoAdNetwork>().playing();
    // Set before the early return, so the game is uncovered again once no ad plays.
    covers_game = ad != nullptr;
    if (!ad) return;
    shapes.push_back(engine::OverlayQuad{{0, 0, engine::reference_width, engine::reference_height},
                                         {0.1f, 0.12f, 0.2f, 1},
                                         {0.02f, 0.02f, 0.05f, 1}});
    shapes.push_back(engine::OverlayWords{"AD", 22, {60, 680}});
    for (engine::OverlayShape& shape : advert(*ad)) shapes.push_back(std::move(shape));
    add_progress(shapes, *ad);
    add_close_button(shapes, *ad);
}

void VideoAdScreen::click(glm::vec2 at) {
    if (close_button.contains(at)) world().service<VideoAdNetwork>().close();
}

void VideoAdScreen::back() {
    world().service<VideoAdNetwork>().close();
}

}  // namespace services
