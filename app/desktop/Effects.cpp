/*
 * Turns the shot marks, blasts and jet declared by the scene's looks into shapes on a draw list.
 * Nothing is kept between frames: sizes, colours and strengths are worked out anew from an age,
 * the scaled clock's time less the time stamped on the mark or blast. draw_effects reads that
 * clock once, so all marks and blasts of a frame share one moment, and passes each fresh marks
 * look to draw_marks, which hands blasts on to draw_blast. The two queries at the end read the
 * same looks and clock but draw nothing.
 */
#include "app/desktop/Effects.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "app/desktop/FreshLooks.h"
#include "engine/looks/MarksLook.h"
#include "engine/looks/ModelLook.h"

namespace desktop {

namespace {

// Taken from the look itself, so that holes and scorches fade to nothing just at the age it gives
// as their lasting time.
constexpr double mark_seconds = engine::MarksLook::lasting;
constexpr double puff_seconds = 0.35;
// How long each part of a blast lasts.
constexpr float smoke_seconds = 3.2f;
// Counted from the blast's own time, as are the flash and the dust; smoke_seconds is instead the
// life of one cloud, and the clouds start in turn.
constexpr float fire_seconds = 0.9f;
constexpr float flash_seconds = 0.15f;
constexpr float dust_seconds = 0.6f;

// A frame on a surface, facing out of it.
glm::mat4 on_surface(const glm::vec3& point, const glm::vec3& normal) {
    // Normalizing a zero normal would give NaNs and spoil the whole matrix, so such a mark is
    // treated as lying on level ground.
    const glm::vec3 n = glm::length(normal) > 0.0f ? glm::normalize(normal) : glm::vec3(0, 1, 0);
    // The two-vector quaternion turns +Y onto the normal, so Y in this frame is the way out of the
    // surface; the holes and puffs rely on that.
    const glm::quat turn(glm::vec3(0, 1, 0), n);
    // The small lift along the normal keeps flat shapes from sharing the surface's depth and
    // flickering against it.
    return glm::translate(glm::mat4(1.0f), point + n * 0.01f) * glm::mat4_cast(turn);
}

// A card `size` across at the point, turned to face the eye.
glm::mat4 facing(const glm::vec3& point, const glm::vec3& eye, float size) {
    glm::vec3 towards = eye - point;
    // With the eye at the point itself there is no direction to normalize, so any fixed one will
    // do.
    if (glm::length(towards) < 1e-3f) towards = {0, 0, 1};
    towards = glm::normalize(towards);
    // quatLookAt needs an up vector that is not parallel to the view direction; for an eye almost
    // straight above or below, Z takes the place of Y.
    const glm::vec3 up = std::abs(towards.y) > 0.99f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
    // quatLookAt points local -Z along the direction it gets, so passing -towards turns the card's
    // +Z side to the eye.
    return glm::translate(glm::mat4(1.0f), point) * glm::mat4_cast(glm::quatLookAt(-towards, up)) *
           glm::scale(glm::mat4(1.0f), glm::vec3(size, size, 1.0f));
}

// A card lying on the ground, `size` across.
glm::mat4 lying(const glm::vec3& point, float size) {
    // The matrices apply from right to left: the card is sized in its own XY plane, tipped a
    // quarter turn so that +Z faces up, then moved to just above the ground.
    return glm::scale(glm::rotate(glm::translate(glm::mat4(1.0f), point + glm::vec3(0, 0.05f, 0)),
                                  -1.5708f, {1, 0, 0}),
                      glm::vec3(size, size, 1.0f));
}

// The first moments of a bomb: a white flash, and a ring of dust thrown along the ground.
void draw_flash(const engine::Blast& blast, float age, const glm::vec3& eye, const Palette& palette,
                DrawList& list) {
    if (age < flash_seconds) {
        // f runs from 0 to 1 over the flash. Halfway, at 0.075 s, the card is 4.5 blast sizes
        // across and its strength is down to 0.5.
        const float f = age / flash_seconds;
        const glm::vec3 middle = blast.point + glm::vec3(0, blast.size * 0.5f, 0);
        add(list, *palette.card, facing(middle, eye, blast.size * (3.0f + 3.0f * f)),
            palette.soft_glow({1.0f, 0.95f, 0.8f}, 1.0f - f));
    }
    // Tested apart from the flash because both start at age 0 and the dust outlasts it. The ring
    // spreads from 1 to 6 blast sizes as it thins.
    if (age < dust_seconds) {
        const float f = age / dust_seconds;
        add(list, *palette.card, lying(blast.point, blast.size * (1.0f + 5.0f * f)),
            palette.puff({0.45f, 0.38f, 0.28f}, 0.7f * (1.0f - f)));
    }
}

// A fireball of a few flames that rise, swell and cool from yellow to red.
void draw_flames(const engine::Blast& blast, float age, const glm::vec3& eye,
                 const Palette& palette, DrawList& list) {
    if (age >= fire_seconds) return;
    const float f = age / fire_seconds;
    const float heat = 1.0f - f;
    for (int flame = 0; flame < 5; ++flame) {
        // Offsets are in blast sizes, so a bigger bomb spreads its flames in proportion. Only the
        // 1.5 * f term changes with age, and it lifts all five together.
        const glm::vec3 offset{engine::effect_scatter(flame, 4) - 0.5f,
                               0.3f + engine::effect_scatter(flame, 5) * 0.5f + 1.5f * f,
                               engine::effect_scatter(flame, 6) - 0.5f};
        // Losing green and blue turns yellow to red, while the squared heat dims the flame faster
        // than it cools: at half life green is 0.65 but strength only 0.25.
        add(list, *palette.card,
            facing(blast.point + offset * blast.size, eye, blast.size * (0.9f + 1.4f * f)),
            palette.soft_glow({1.0f, 0.45f + 0.4f * heat, 0.1f + 0.2f * heat}, heat * heat));
    }
}

// Smoke that climbs, spreads, greys and thins, one cloud after another.
void draw_smoke(const engine::Blast& blast, float age, const glm::vec3& eye, const Palette& palette,
                DrawList& list) {
    for (int cloud = 0; cloud < 6; ++cloud) {
        // Each cloud has its own life s, starting 0.08 s after the one before. Cloud 3 starts at
        // 0.34 s and is halfway, s = 0.5, at 1.94 s; the last, cloud 5, ends at 3.7 s.
        const float s = (age - 0.1f - 0.08f * static_cast<float>(cloud)) / smoke_seconds;
        if (s <= 0.0f || s >= 1.0f) continue;
        const glm::vec3 drift{(engine::effect_scatter(cloud, 7) - 0.5f) * 2.0f,
                              0.6f + 2.5f * s + 0.4f * static_cast<float>(cloud),
                              (engine::effect_scatter(cloud, 8) - 0.5f) * 2.0f};
        // The grey lightens with s, and the slightly smaller green and blue shares keep it warm.
        const float grey = 0.12f + 0.22f * s;
        // The s * 8 factor fades a cloud in over the first eighth of its life, so it doesn't pop
        // into view, and 1 - s then thins it out. At s = 0.5 the alpha is 0.4.
        add(list, *palette.card,
            facing(blast.point + drift * blast.size * 0.8f, eye, blast.size * (1.2f + 2.2f * s)),
            palette.puff(glm::vec3(grey, grey * 0.96f, grey * 0.92f),
                         0.8f * (1.0f - s) * std::min(1.0f, s * 8.0f)));
    }
}

// One bomb going off, and the scorch it leaves, which stays as long as a bullet hole.
void draw_blast(const engine::Blast& blast, float age, const glm::vec3& eye, const Palette& palette,
                DrawList& list) {
    const float scorch = 1.0f - age / static_cast<float>(mark_seconds);
    add(list, *palette.card, lying(blast.point, blast.size * 2.2f),
        palette.puff({0.05f, 0.045f, 0.04f}, 0.8f * scorch));
    // Each part checks the age against its own span, so all three can be called for as long as the
    // blast is drawn.
    draw_flash(blast, age, eye, palette, list);
    draw_flames(blast, age, eye, palette, list);
    draw_smoke(blast, age, eye, palette, list);
}

void draw_jet(const engine::SceneObject& jet, const Palette& palette, DrawList& list) {
    // The jet flies along its level facing; its nose points that way.
    glm::vec3 heading = jet.transform().forward();
    // Dropping the height keeps the jet level even when its transform pitches. If nothing is left,
    // because it points straight up or down, +X stands in so that the normalize has a length to
    // work with.
    heading.y = 0.0f;
    heading = glm::length(heading) > 1e-4f ? glm::normalize(heading) : glm::vec3(1, 0, 0);
    const glm::mat4 frame = glm::translate(glm::mat4(1.0f), jet.transform().position()) *
                            glm::mat4_cast(glm::quatLookAt(heading, glm::vec3(0, 1, 0)));
    // The frame's -Z is the way the jet flies, so the parts below with negative z are towards the
    // nose and those with positive z towards the tail.
    const auto hull = palette.surface("metal", {0.5f, 0.5f}, glm::vec3(2.2f, 2.3f, 2.4f));
    // The cylinder's long axis is Y; a quarter turn about X lays it along the fuselage, which is
    // why its length of 12 is the middle number of the scale.
    const glm::mat4 body = glm::rotate(frame, 1.5708f, {1, 0, 0});
    add(list, *palette.cylinder, glm::scale(body, {1.4f, 12.0f, 1.4f}), hull);
    add(list, *palette.sphere, box_at(frame, {0, 0, -6.0f}, {1.4f, 1.4f, 3.0f}), hull);
    add(list, *palette.sphere, box_at(frame, {0, 0.6f, -3.5f}, {0.9f, 0.7f, 2.6f}),
        palette.plain({0.1f, 0.15f, 0.2f}));
    add(list, *palette.box, box_at(frame, {0, 0, 0.5f}, {11.0f, 0.25f, 3.5f}), hull);
    add(list, *palette.box, box_at(frame, {0, 0, 5.2f}, {4.5f, 0.2f, 1.6f}), hull);
    add(list, *palette.box, box_at(frame, {0, 1.4f, 5.2f}, {0.2f, 2.6f, 1.8f}), hull);
    add(list, *palette.sphere, box_at(frame, {0, 0, 6.3f}, {0.9f, 0.9f, 1.6f}),
        palette.glow({1.0f, 0.6f, 0.25f}, 0.8f));
}

void draw_marks(const engine::MarksLook& fight, double now, const glm::vec3& eye,
                const Palette& palette, DrawList& list) {
    for (const engine::ShotMark& mark : fight.marks) {
        // Subtracted in double and only then narrowed, so that a short age stays exact even when
        // the clock has run for long.
        const auto age = static_cast<float>(now - mark.time);
        const glm::mat4 frame = on_surface(mark.point, mark.normal);
        // A mark on an enemy leaves no hole, only the spray below.
        if (!mark.on_enemy) {
            auto hole = palette.plain({0.05f, 0.04f, 0.03f});
            hole.alpha = 0.85f * (1.0f - age / static_cast<float>(mark_seconds));
            // The thin middle number lies along the normal, which makes the cylinder a flat disc
            // on the surface.
            add(list, *palette.cylinder, glm::scale(frame, {0.09f, 0.005f, 0.09f}), hole);
        }
        if (age < puff_seconds) {
            // The puff moves out along the normal while it swells and fades: at half its life it
            // is 0.4 across, 0.075 out and at alpha 0.4.
            const float grow = age / static_cast<float>(puff_seconds);
            const glm::vec3 colour =
                mark.on_enemy ? glm::vec3(0.7f, 0.05f, 0.04f) : glm::vec3(0.75f, 0.68f, 0.55f);
            auto puff = palette.plain(colour);
            puff.alpha = 0.8f * (1.0f - grow);
            add(list, *palette.sphere,
                glm::scale(glm::translate(frame, {0, 0.15f * grow, 0}),
                           glm::vec3(0.15f + 0.5f * grow)),
                puff);
        }
    }
    for (const engine::Blast& blast : fight.blasts) {
        const auto age = static_cast<float>(now - blast.time);
        // A blast stamped later than now has a negative age and is held back until the clock
        // reaches it.
        if (age >= 0.0f) draw_blast(blast, age, eye, palette, list);
    }
}

}  // namespace

void draw_effects(const engine::World& world, const Palette& palette, const glm::vec3& eye,
                  DrawList& list) {
    const double now = world.clock().scaled_time_precise();
    for (const engine::MarksLook* fight : fresh_looks<engine::MarksLook>(world)) {
        draw_marks(*fight, now, eye, palette, list);
    }
    for (const engine::ModelLook* model : fresh_looks<engine::ModelLook>(world)) {
        // Models of other names are passed over here.
        if (model->model == "jet") draw_jet(model->object(), palette, list);
    }
}

// The most recent hit over all marks looks counts. The start of -100 makes a world without such a
// look read as a hit long past: with the clock at 5 s the answer is 105.
double since_enemy_hit(const engine::World& world) {
    double latest = -100.0;
    for (const engine::MarksLook* fight : world.find_components<engine::MarksLook>()) {
        latest = std::max(latest, fight->last_enemy_hit);
    }
    return world.clock().scaled_time_precise() - latest;
}

// Each blast's shake falls in a straight line to nothing over 0.6 s, and the strongest wins rather
// than the sum, which keeps the result within 0..1. Blasts aged 0.15 s and 0.45 s give 0.75 and
// 0.25, so the view shakes by 0.75. Neither distance nor blast size plays a part.
float blast_shake(const engine::World& world) {
    const double now = world.clock().scaled_time_precise();
    float strongest = 0.0f;
    for (const engine::MarksLook* fight : fresh_looks<engine::MarksLook>(world)) {
        for (const engine::Blast& blast : fight->blasts) {
            const double age = now - blast.time;
            if (age >= 0.0 && age < 0.6)
                strongest = std::max(strongest, static_cast<float>(1.0 - age / 0.6));
        }
    }
    return strongest;
}

}  // namespace desktop
