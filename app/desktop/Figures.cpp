/*
 * Builds each soldier from boxes and spheres hung on the matrices that its figure look supplies,
 * and keeps no state of its own. The trunk matrix carries the torso, legs, arms and rifle, the
 * head matrix carries the head and helmet, and the feet give only a position for the shadow.
 * Materials are made once per call and shared by all figures, the helpers reaching them through
 * FigureParts.
 */
#include "app/desktop/Figures.h"

#include "app/desktop/FreshLooks.h"
#include "engine/looks/FigureLook.h"

namespace desktop {

namespace {

// What the helpers share during one draw_figures call. It refers to the caller's palette and list,
// so it must not outlive them.
struct FigureParts {
    const Palette& palette;
    DrawList& list;
    engine::render::Material cloth;
    engine::render::Material dark;
    engine::render::Material gun;

    void part(const glm::mat4& frame, glm::vec3 centre, glm::vec3 size,
              const engine::render::Material& material) {
        add(list, *palette.box, box_at(frame, centre, size), material);
    }
};

// A leg turned about the hip by the stride.
void leg(FigureParts& p, const glm::mat4& body, float side, float swing) {
    // Moving to the hip before turning makes the leg swing about its top end: the box is 0.72 tall
    // and centred 0.36 below the joint. The boot uses the same frame, so it follows the swing.
    const glm::mat4 hip = glm::rotate(glm::translate(body, {side, -0.08f, 0}), swing, {1, 0, 0});
    p.part(hip, {0, -0.36f, 0}, {0.19f, 0.72f, 0.22f}, p.cloth);
    p.part(hip, {0, -0.72f, -0.05f}, {0.2f, 0.12f, 0.32f}, p.dark);
}

// All parts of the weapon hang on one hold frame, so the stock, grip and flash stay together in
// either pose. The carried pose turns by -0.6 radians about X, which dips the muzzle, at -Z, by
// about 34 degrees.
void rifle(FigureParts& p, const glm::mat4& body, bool aiming, bool flashing) {
    // Raised to the shoulder while fighting, carried low otherwise.
    const glm::mat4 hold =
        aiming ? glm::translate(body, {0.12f, 0.42f, -0.3f})
               : glm::rotate(glm::translate(body, {0.1f, 0.2f, -0.25f}), -0.6f, {1, 0, 0});
    p.part(hold, {0, 0, 0}, {0.07f, 0.1f, 0.75f}, p.gun);
    p.part(hold, {0, -0.1f, -0.08f}, {0.05f, 0.16f, 0.08f}, p.gun);
    // The arms reach from the shoulders to the rifle.
    p.part(body, {0.24f, 0.4f, -0.12f}, {0.12f, 0.12f, 0.36f}, p.cloth);
    // This arm is lowered with the rifle so that it still reaches it.
    p.part(body, {-0.16f, aiming ? 0.36f : 0.2f, -0.22f}, {0.12f, 0.12f, 0.34f}, p.cloth);
    if (flashing) {
        // The barrel box ends 0.375 ahead of the hold, so the flash sits just past the muzzle.
        const glm::mat4 tip = glm::translate(hold, {0, 0, -0.45f});
        add(p.list, *p.palette.sphere, glm::scale(tip, glm::vec3(0.28f)),
            p.palette.glow({1.0f, 0.75f, 0.3f}, 0.9f));
    }
}

}  // namespace

void draw_figures(const engine::World& world, const Palette& palette, DrawList& list) {
    // The values fill the fields in the order they are declared, so reordering FigureParts would
    // swap materials without a compile error.
    FigureParts parts{palette, list, palette.surface("camo", {2.0f, 2.0f}, glm::vec3(1.0f), false),
                      palette.plain({0.12f, 0.11f, 0.1f}), palette.surface("metal", {4.0f, 4.0f})};
    const auto skin = palette.surface("skin", {1.0f, 1.0f}, glm::vec3(1.0f), false);
    const auto helmet = palette.surface("camo", {1.5f, 1.5f}, glm::vec3(0.8f, 0.85f, 0.7f), false);
    auto shadow = palette.plain({0.0f, 0.0f, 0.0f});
    shadow.alpha = 0.35f;

    for (const engine::FigureLook* figure : fresh_looks<engine::FigureLook>(world)) {
        const glm::mat4& trunk = figure->trunk;
        parts.part(trunk, {0, 0.27f, 0}, {0.5f, 0.58f, 0.3f}, parts.cloth);
        parts.part(trunk, {0, -0.04f, 0}, {0.52f, 0.08f, 0.32f}, parts.dark);
        // The rifle points along -Z, so +Z is the soldier's back.
        parts.part(trunk, {0, 0.3f, 0.17f}, {0.36f, 0.4f, 0.08f}, parts.dark);
        leg(parts, trunk, 0.13f, figure->stride_swing);
        // The opposite sign puts one leg forward as the other goes back.
        leg(parts, trunk, -0.13f, -figure->stride_swing);
        rifle(parts, trunk, figure->aiming, figure->muzzle_flash);

        add(list, *palette.sphere, glm::scale(figure->head, glm::vec3(0.34f)), skin);
        add(list, *palette.sphere, box_at(figure->head, {0, 0.07f, 0}, {0.4f, 0.26f, 0.42f}),
            helmet);
        if (figure->shadow) {
            // Only the position of the feet is used, not the trunk's turn, so the shadow stays
            // level however the body leans; the slight lift keeps it clear of the ground's own
            // depth.
            add(list, *palette.cylinder,
                box_at(glm::translate(glm::mat4(1.0f), figure->feet), {0, 0.02f, 0},
                       {0.9f, 0.01f, 0.9f}),
                shadow);
        }
    }
}

}  // namespace desktop
