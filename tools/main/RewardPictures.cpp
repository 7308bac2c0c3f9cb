/*
 * Paints the reward and weapon pictures with the shape kit and saves each as a PNG in one folder.
 * Every function owns its canvas and paints from back to front, so the order of its paint calls
 * decides what covers what. Coordinates are pixels from the top left with y pointing down, and
 * what is not painted stays transparent.
 */
#include "tools/main/RewardPictures.h"

#include <string>

#include "tools/main/PictureCanvas.h"

namespace {

using namespace pictures;

// Mixes two colours linearly: t = 0 gives top, 1 gives bottom, 0.5 the average. t is not clamped
// here, so callers keep it within 0..1.
Rgba shade(Rgba top, Rgba bottom, float t) {
    return {top.r + (bottom.r - top.r) * t, top.g + (bottom.g - top.g) * t,
            top.b + (bottom.b - top.b) * t, top.a + (bottom.a - top.a) * t};
}

// A gold medal with a star, hanging from a striped ribbon.
void medal(const std::filesystem::path& out) {
    Canvas c(160, 200);
    const Rgba red{0.75f, 0.1f, 0.1f, 1}, white{0.95f, 0.95f, 0.95f, 1};
    // The ribbon comes first because its ends reach down to y 110, while the medal starts at y 77
    // and has to cover them.
    c.paint(polygon({{30, 0}, {70, 0}, {95, 110}, {60, 110}}), red);
    c.paint(polygon({{90, 0}, {130, 0}, {100, 110}, {65, 110}}), red);
    c.paint(polygon({{44, 0}, {56, 0}, {80, 104}, {70, 104}}), white);
    c.paint(polygon({{104, 0}, {116, 0}, {90, 104}, {80, 104}}), white);
    // A see-through black disc of the same size, 2 right and 3 down, so just a thin shadow shows
    // past the rim.
    c.paint(disc(82, 138, 58), {0, 0, 0, 0.35f});
    c.paint(disc(80, 135, 58), {0.62f, 0.42f, 0.08f, 1});
    // t runs over the whole canvas, not the disc. The face starts near row 85, where t is 0.43 and
    // the mix about 0.25, and reaches the full bottom colour at t = 0.8, near row 159.
    c.paint(disc(80, 135, 50), [](float t) {
        return shade({1.0f, 0.9f, 0.4f, 1}, {0.85f, 0.58f, 0.12f, 1},
                     std::clamp(t * 2 - 0.6f, 0.f, 1.f));
    });
    c.paint(ring(80, 135, 43, 3), {0.7f, 0.48f, 0.08f, 1});
    c.paint(star(82, 138, 32, 13), {0.6f, 0.38f, 0.05f, 0.9f});
    c.paint(star(80, 135, 32, 13), {1.0f, 0.96f, 0.7f, 1});
    c.save(out / "medal.png");
}

// A white first-aid case with a red cross and a handle.
void med_kit(const std::filesystem::path& out) {
    Canvas c(128, 128);
    // Both boxes end at y 40, which leaves an arch 8 pixels thick and open below. The case starts
    // at y 28 and hides its feet.
    c.paint(between(rounded_box(42, 12, 86, 40, 8), rounded_box(50, 20, 78, 40, 4)),
            {0.35f, 0.35f, 0.38f, 1});
    c.paint(rounded_box(10, 30, 118, 116, 12), {0, 0, 0, 0.3f});
    c.paint(rounded_box(8, 28, 120, 112, 12), [](float t) {
        return shade({1, 1, 1, 1}, {0.78f, 0.8f, 0.82f, 1}, t);
    });
    const Rgba red{0.85f, 0.1f, 0.12f, 1};
    // Two bars of 20 by 56 pixels share the centre (64, 72), which makes the four arms equal.
    c.paint(box(54, 44, 74, 100), red);
    c.paint(box(36, 62, 92, 82), red);
    c.save(out / "med_kit.png");
}

// A jet seen from above with a bomb falling below its wing.
void air_strike(const std::filesystem::path& out) {
    Canvas c(128, 128);
    const Rgba body{0.42f, 0.47f, 0.5f, 1}, dark{0.25f, 0.28f, 0.3f, 1};
    c.paint(polygon({{64, 6}, {72, 30}, {72, 88}, {64, 96}, {56, 88}, {56, 30}}), body);
    // Left and right corners add up to 128, the canvas width, which keeps the wings symmetric;
    // move them in pairs.
    c.paint(polygon({{58, 44}, {70, 44}, {118, 76}, {118, 84}, {64, 70}, {10, 84}, {10, 76}}),
            body);
    c.paint(polygon({{58, 84}, {70, 84}, {88, 100}, {88, 104}, {64, 98}, {40, 104}, {40, 100}}),
            dark);
    c.paint(polygon({{60, 20}, {68, 20}, {66, 34}, {62, 34}}), {0.5f, 0.8f, 1.0f, 1});
    c.paint(rounded_box(90, 96, 102, 122, 6), {0.2f, 0.2f, 0.22f, 1});
    // Begins at y 120, inside the body that ends at 122, so no gap opens between them.
    c.paint(polygon({{90, 120}, {102, 120}, {106, 126}, {86, 126}}), {0.2f, 0.2f, 0.22f, 1});
    c.paint(disc(96, 90, 4), {1.0f, 0.6f, 0.1f, 0.8f});
    c.save(out / "air_strike.png");
}

// A body-armour vest: olive, with two plates and a collar.
void armour(const std::filesystem::path& out) {
    Canvas c(128, 128);
    // Runs round the outline from the left shoulder; the dip to y 26 between x 50 and 78 is the
    // neck opening.
    const auto vest = polygon({{30, 12},
                               {50, 12},
                               {56, 26},
                               {72, 26},
                               {78, 12},
                               {98, 12},
                               {104, 40},
                               {112, 116},
                               {16, 116},
                               {24, 40}});
    c.paint(vest, [](float t) {
        return shade({0.42f, 0.48f, 0.28f, 1}, {0.26f, 0.3f, 0.16f, 1}, t);
    });
    c.paint(rounded_box(34, 44, 94, 78, 6), {0.3f, 0.35f, 0.2f, 1});
    c.paint(rounded_box(34, 82, 94, 108, 6), {0.3f, 0.35f, 0.2f, 1});
    // Painted after both plates, so the line crosses them and the 4-pixel gap between them.
    c.paint(stroke(64, 44, 64, 108, 2), {0.18f, 0.2f, 0.12f, 1});
    for (float x : {42.0f, 56.0f, 72.0f, 86.0f}) {
        c.paint(box(x - 4, 50, x + 4, 56), {0.2f, 0.22f, 0.13f, 1});
    }
    c.save(out / "armour.png");
}

// A wooden supply crate: planks, a frame with a cross brace, and a stencilled star.
void crate(const std::filesystem::path& out) {
    Canvas c(128, 128);
    const Rgba frame{0.45f, 0.28f, 0.12f, 1}, plank{0.66f, 0.45f, 0.22f, 1};
    // A full board in the frame colour; the planks painted on top leave a 10-pixel border of it
    // visible.
    c.paint(box(8, 8, 120, 120), frame);
    c.paint(box(18, 18, 110, 110), plank);
    for (float y : {40.0f, 64.0f, 88.0f}) c.paint(box(18, y - 1, 110, y + 1), frame);
    // Follows the plank lines so that the brace covers them.
    c.paint(stroke(20, 20, 108, 108, 10), frame);
    c.paint(star(64, 64, 20, 8), {0.95f, 0.85f, 0.6f, 0.7f});
    // The two loops pair up to four dots, one in each corner of the frame.
    for (float x : {14.0f, 114.0f}) {
        for (float y : {14.0f, 114.0f}) c.paint(disc(x, y, 3), {0.25f, 0.25f, 0.27f, 1});
    }
    c.save(out / "crate.png");
}

// A padlock, white so the game can tint it.
void lock(const std::filesystem::path& out) {
    Canvas c(64, 64);
    // The outer corner radius of 14 is half the 28-pixel width, so the top is a half circle. The
    // lock's body, from y 28, covers the lower ends.
    c.paint(between(rounded_box(18, 6, 46, 40, 14), rounded_box(25, 13, 39, 40, 8)),
            {0.85f, 0.85f, 0.88f, 1});
    c.paint(rounded_box(10, 28, 54, 60, 6), {0.95f, 0.95f, 0.97f, 1});
    c.paint(disc(32, 41, 5), {0.3f, 0.3f, 0.32f, 1});
    c.paint(box(30, 42, 34, 52), {0.3f, 0.3f, 0.32f, 1});
    c.save(out / "lock.png");
}

// How a weapon's side view is made up, in pixels of a 256 x 96 picture.
struct GunShape {
    float barrel_end;     // where the muzzle ends, from the left
    float stock_start;    // where the stock begins
    // 0 leaves a straight magazine out; a curved one is drawn regardless.
    float magazine_drop;  // how far the magazine hangs below the body
    bool curved_magazine;
    bool scope;
    bool pump;  // a shotgun's fore-end
    bool bipod;
    Rgba body;
    Rgba furniture;  // stock and grip
};

// The body keeps one place for all weapons, x 76 to 170. Stock, barrel and the optional parts are
// set against it, so moving it means moving them too.
void gun(const std::filesystem::path& out, int number, const GunShape& g) {
    Canvas c(256, 96);
    const Rgba steel{0.16f, 0.17f, 0.19f, 1};
    // The stock, the body, the barrel and the grip.
    c.paint(polygon({{g.stock_start, 34},
                     {80, 36},
                     {80, 52},
                     {g.stock_start + 6, 66},
                     {g.stock_start, 66}}),
            g.furniture);
    // Overlaps the stock by 4 pixels and the barrel by 2, so no seam shows where they meet.
    c.paint(rounded_box(76, 30, 170, 54, 4), g.body);
    c.paint(box(168, 38, g.barrel_end, 45), steel);
    // The last 8 pixels are 2 pixels thicker above and below than the barrel.
    c.paint(box(g.barrel_end - 8, 36, g.barrel_end, 47), steel);
    c.paint(polygon({{96, 52}, {112, 52}, {106, 80}, {90, 78}}), g.furniture);
    c.paint(between(disc(122, 58, 12), disc(122, 58, 8)), steel);
    // The magazine.
    if (g.curved_magazine) {
        // The lower end sits 10 to 12 pixels further right than the top, which gives the slant.
        // With a drop of 30 its corners lie at y 82 and 86.
        c.paint(
            polygon(
                {{128, 52}, {146, 52}, {156, 52 + g.magazine_drop}, {140, 56 + g.magazine_drop}}),
            steel);
    } else if (g.magazine_drop > 0) {
        c.paint(box(130, 52, 146, 52 + g.magazine_drop), steel);
    }
    if (g.pump) c.paint(rounded_box(172, 44, 212, 56, 4), g.furniture);
    if (g.scope) {
        c.paint(rounded_box(100, 16, 168, 28, 6), steel);
        // The two mounts span y 26 to 31, from inside the scope to just inside the body.
        c.paint(box(116, 26, 122, 31), steel);
        c.paint(box(146, 26, 152, 31), steel);
        c.paint(disc(166, 22, 4), {0.4f, 0.7f, 0.9f, 1});
    } else {
        c.paint(box(150, 24, 156, 31), steel);
    }
    if (g.bipod) {
        // Both legs start at x 200 right under the barrel, so a weapon with a bipod needs a
        // barrel_end beyond that.
        c.paint(stroke(200, 46, 190, 82, 3), steel);
        c.paint(stroke(200, 46, 212, 82, 3), steel);
    }
    // A light edge along the top.
    c.paint(box(78, 30, 168, 32), {1, 1, 1, 0.2f});
    c.save(out / ("weapon_" + std::to_string(number) + ".png"));
}

void guns(const std::filesystem::path& out) {
    const Rgba black{0.2f, 0.2f, 0.22f, 1}, wood{0.5f, 0.3f, 0.14f, 1}, tan{0.66f, 0.58f, 0.42f, 1};
    // The position in this list fixes the file: the first row becomes weapon_1.png, the eighth
    // weapon_8.png. Reordering rows swaps pictures between weapons, and the loop's count of 8 has
    // to match the rows.
    const GunShape shapes[] = {
        {228, 16, 26, false, false, false, false, black, black},  // M16
        {196, 36, 30, false, false, false, false, black, black},  // MP5
        {224, 18, 30, true, false, false, false, {0.3f, 0.3f, 0.3f, 1}, wood},
        {236, 22, 0, false, false, true, false, black, black},   // SPAS-12
        {230, 14, 22, false, false, false, false, tan, tan},     // SCAR
        {250, 8, 16, false, true, false, false, black, wood},    // Dragunov
        {240, 10, 34, false, false, false, true, black, black},  // M249
        {252, 4, 20, false, true, false, true, tan, black},      // Barrett
    };
    for (int i = 0; i < 8; ++i) gun(out, i + 1, shapes[i]);
}

}  // namespace

// The pictures don't depend on each other, so their order is free. No folder is created here, so
// `out` has to exist beforehand.
void draw_reward_pictures(const std::filesystem::path& out) {
    medal(out);
    med_kit(out);
    air_strike(out);
    armour(out);
    lock(out);
    crate(out);
    guns(out);
}
