/*
 * Composes one frame of an animated advert purely from the ad's placement, length and played time.
 * A hash of placement and length picks a row of a fixed table, and that row supplies the colours,
 * the words and the function that draws the moving hero. Since nothing is remembered between
 * calls, the caller gets motion by asking again as the played time grows.
 */
#include "services/VideoAdverts.h"

#include <array>
#include <cmath>
#include <functional>
#include <string>

namespace services {

namespace {

using engine::Color;
using engine::OverlayQuad;
using engine::OverlayRing;
using engine::OverlayShape;
using engine::OverlayWords;
using engine::ScreenRect;

// The stage the advert plays on, on the reference canvas (y grows upwards).
constexpr ScreenRect stage{240, 230, 800, 370};
// The top of the ground lies at y = 230 + 110 = 340, and the tank and boat are placed from that
// height.
constexpr float ground_height = 110.0f;

// One advertised game. A new one needs a row in the table and a hero function that draws around
// the x it is given.
struct Advert {
    const char* name;
    const char* line;
    Color sky_top, sky_bottom, ground;
    // Draws the advert's hero at `x` along the stage, `t` seconds into the ad.
    void (*hero)(std::vector<OverlayShape>& shapes, float x, float t);
};

// Uses one colour for both ends of the quad's gradient, which makes it plain.
OverlayQuad quad(float x, float y, float width, float height, Color color, float corner = 0) {
    return {{x, y, width, height}, color, color, corner};
}

void tank(std::vector<OverlayShape>& shapes, float x, float t) {
    const float ground = stage.y + ground_height;
    const Color olive{0.33f, 0.38f, 0.2f, 1}, dark{0.18f, 0.2f, 0.12f, 1};
    shapes.push_back(quad(x - 90, ground, 180, 26, dark, 12));
    shapes.push_back(quad(x - 80, ground + 20, 160, 36, olive, 6));
    shapes.push_back(quad(x - 40, ground + 52, 80, 30, olive, 10));
    shapes.push_back(quad(x + 30, ground + 62, 110, 10, dark));
    // The gun fires every two seconds: a flash at the muzzle for a fifth of a second.
    if (std::fmod(t, 2.0f) < 0.2f) {
        shapes.push_back(OverlayRing{{x + 150, ground + 67}, 0, 18, {1, 0.8f, 0.3f, 1}});
    }
}

void boat(std::vector<OverlayShape>& shapes, float x, float t) {
    // The whole boat hangs on this height, so it bobs 6 units up and down together, about once
    // every 3.1 seconds.
    const float water = stage.y + ground_height + 6 * std::sin(t * 2.0f);
    shapes.push_back(quad(x - 110, water - 10, 220, 34, {0.5f, 0.52f, 0.55f, 1}, 10));
    shapes.push_back(quad(x - 40, water + 22, 90, 34, {0.62f, 0.64f, 0.68f, 1}, 4));
    shapes.push_back(quad(x + 10, water + 54, 12, 40, {0.3f, 0.3f, 0.32f, 1}));
    shapes.push_back(quad(x - 130, water - 18, 40, 8, {1, 1, 1, 0.7f}, 4));
}

void jet(std::vector<OverlayShape>& shapes, float x, float t) {
    // Flies around y = 480, between 450 and 510, independent of the ground height.
    const float y = stage.y + 250 + 30 * std::sin(t * 1.3f);
    const Color grey{0.55f, 0.6f, 0.65f, 1};
    shapes.push_back(quad(x - 100, y, 200, 20, grey, 10));
    shapes.push_back(quad(x - 40, y - 4, 80, 10, {0.4f, 0.45f, 0.5f, 1}, 5));
    shapes.push_back(quad(x - 100, y + 10, 24, 40, grey, 4));
    shapes.push_back(quad(x + 60, y + 6, 30, 10, {0.5f, 0.8f, 1.0f, 1}, 4));
    shapes.push_back(quad(x - 150, y + 5, 50, 10, {1, 0.7f, 0.3f, 0.8f}, 5));
}

constexpr std::array<Advert, 3> adverts{{
    {"Tank Command",
     "Lead the armour. Hold the line.",
     {0.45f, 0.65f, 0.9f, 1},
     {0.85f, 0.8f, 0.65f, 1},
     {0.45f, 0.38f, 0.22f, 1},
     tank},
    {"Harbor Assault",
     "Take the port from the sea.",
     {0.35f, 0.55f, 0.85f, 1},
     {0.75f, 0.85f, 0.95f, 1},
     {0.1f, 0.3f, 0.5f, 1},
     boat},
    {"Sky Patrol",
     "Fly fast. Strike first.",
     {0.1f, 0.2f, 0.5f, 1},
     {0.9f, 0.55f, 0.35f, 1},
     {0.2f, 0.25f, 0.2f, 1},
     jet},
}};

const Advert& advert_of(const VideoAd& ad) {
    // Both inputs stay fixed while an ad plays, so each frame picks the same game. The standard
    // promises equal hashes only within one run of the program, so the pick may differ between
    // runs.
    const std::size_t pick = std::hash<std::string>{}(ad.placement + std::to_string(ad.length));
    return adverts[pick % adverts.size()];
}

}  // namespace

std::vector<OverlayShape> advert(const VideoAd& ad) {
    const Advert& shown = advert_of(ad);
    const float t = ad.played;
    std::vector<OverlayShape> shapes;
    shapes.push_back(OverlayQuad{stage, shown.sky_top, shown.sky_bottom, 16});
    shapes.push_back(OverlayRing{{stage.x + 660, stage.y + 300}, 0, 36, {1, 0.95f, 0.7f, 0.9f}});
    shapes.push_back(quad(stage.x, stage.y, stage.width, ground_height, shown.ground, 16));
    // The hero crosses the stage and comes back, once every twelve seconds.
    const float sway = 0.5f - 0.5f * std::cos(t * 0.52f);
    // The margin of 180 at both ends keeps x between 420 and 860. The tank's muzzle flash, centred
    // 150 further right, then reaches 1010 at most, inside the stage edge at 1040.
    shown.hero(shapes, stage.x + 180 + sway * (stage.width - 360), t);
    shapes.push_back(OverlayWords{shown.name, 52, {640, stage.y - 45}});
    shapes.push_back(OverlayWords{shown.line, 26, {640, stage.y - 95}});
    return shapes;
}

}  // namespace services
