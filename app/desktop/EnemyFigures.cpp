/*
 * Draws each enemy from boxes and spheres hung on its body and head objects, with the legs swung
 * by how far it has moved since the previous draw. Each enemy's stride is kept in strides_, keyed
 * by its object, and is advanced by drawing itself, so draw should run once a frame. Entries not
 * met during a draw are removed at its end.
 */
#include "app/desktop/EnemyFigures.h"

#include <cmath>

#include "kit/EnemyAI.h"
#include "kit/EnemyHealth.h"

namespace desktop {

namespace {

constexpr float muzzle_flash_seconds = 0.06f;
// Stride radians per metre walked.
constexpr float stride_per_metre = 3.2f;

// Holds references and materials for a single draw call, so the materials are looked up once and
// shared by the whole squad.
struct FigureParts {
    const Looks& looks;
    DrawList& list;
    engine::render::Material cloth;
    engine::render::Material dark;
    engine::render::Material gun;

    void part(const glm::mat4& frame, glm::vec3 centre, glm::vec3 size,
              const engine::render::Material& material) {
        add(list, *looks.box, box_at(frame, centre, size), material);
    }
};

// A leg turned about the hip by the stride.
void leg(FigureParts& p, const glm::mat4& body, float side, float swing) {
    // Moving to the hip before turning makes the hip the pivot. The leg box is 0.72 long and
    // centred 0.36 below, so its top stays at the joint while the foot swings.
    const glm::mat4 hip = glm::rotate(glm::translate(body, {side, -0.08f, 0}), swing, {1, 0, 0});
    p.part(hip, {0, -0.36f, 0}, {0.19f, 0.72f, 0.22f}, p.cloth);
    p.part(hip, {0, -0.72f, -0.05f}, {0.2f, 0.12f, 0.32f}, p.dark);
}

void rifle(FigureParts& p, const glm::mat4& body, bool aiming, bool flashing) {
    // Raised to the shoulder while fighting, carried low otherwise.
    const glm::mat4 hold =
        aiming ? glm::translate(body, {0.12f, 0.42f, -0.3f})
               : glm::rotate(glm::translate(body, {0.1f, 0.2f, -0.25f}), -0.6f, {1, 0, 0});
    p.part(hold, {0, 0, 0}, {0.07f, 0.1f, 0.75f}, p.gun);
    p.part(hold, {0, -0.1f, -0.08f}, {0.05f, 0.16f, 0.08f}, p.gun);
    // The arms reach from the shoulders to the rifle.
    p.part(body, {0.24f, 0.4f, -0.12f}, {0.12f, 0.12f, 0.36f}, p.cloth);
    // The supporting arm is lifted with the rifle, from 0.2 to 0.36, so that the hand stays near
    // it.
    p.part(body, {-0.16f, aiming ? 0.36f : 0.2f, -0.22f}, {0.12f, 0.12f, 0.34f}, p.cloth);
    if (flashing) {
        // The rifle's front end is at -0.375, so the flash sits just beyond it. It hangs on the
        // rifle's frame and follows either pose.
        const glm::mat4 tip = glm::translate(hold, {0, 0, -0.45f});
        add(p.list, *p.looks.sphere, glm::scale(tip, glm::vec3(0.28f)),
            p.looks.glow({1.0f, 0.75f, 0.3f}, 0.9f));
    }
}

}  // namespace

void EnemyFigures::draw(const engine::World& world, const Looks& looks, DrawList& list) {
    // Clear the marks first; whatever is still unmarked after the loop has no figure any more.
    for (auto& [object, stride] : strides_) stride.seen = false;
    const double now = world.clock().scaled_time_precise();
    const float step = world.clock().scaled_step();
    FigureParts parts{looks, list, looks.surface("camo", {2.0f, 2.0f}, glm::vec3(1.0f), false),
                      looks.plain({0.12f, 0.11f, 0.1f}), looks.surface("metal", {4.0f, 4.0f})};
    const auto skin = looks.surface("skin", {1.0f, 1.0f}, glm::vec3(1.0f), false);
    const auto helmet = looks.surface("camo", {1.5f, 1.5f}, glm::vec3(0.8f, 0.85f, 0.7f), false);
    const auto shadow = looks.plain({0.0f, 0.0f, 0.0f});

    for (const kit::EnemyHealth* health : world.find_components<kit::EnemyHealth>()) {
        const engine::SceneObject& enemy = health->object();
        const engine::SceneObject* body = enemy.find_child("body");
        const engine::SceneObject* head = enemy.find_child("head");
        if (!body || !head) continue;
        const auto* mind = enemy.get<kit::EnemyAI>();

        auto [entry, fresh] = strides_.try_emplace(&enemy);
        Stride& walk = entry->second;
        const glm::vec3 feet = enemy.transform().position();
        // A new entry has no real last position, so its first move counts as zero. Height is left
        // out, so falling does not work the legs.
        const float moved = fresh ? 0.0f
                                  : glm::length(glm::vec2(feet.x - walk.last_position.x,
                                                          feet.z - walk.last_position.z));
        walk.last_position = feet;
        walk.seen = true;
        // A jump of a metre or more in one draw is taken as a change of place, not a walk. At 3.2
        // radians a metre, a full cycle of both legs covers about 1.96 m.
        if (moved < 1.0f) walk.phase += moved * stride_per_metre;
        // The step is zero while paused and cannot be divided by. Full swing comes at 3 m/s, and
        // the blend smooths starts and stops: 0.03 m in 0.02 s is 1.5 m/s, a goal of 0.5, which
        // lifts speed from 0 to 0.1 in one draw.
        if (step > 0.0f)
            walk.speed = glm::mix(walk.speed, std::min(moved / step / 3.0f, 1.0f), 0.2f);
        const float swing = health->is_dead ? 0.0f : std::sin(walk.phase) * 0.55f * walk.speed;

        const glm::mat4 trunk = body->transform().to_world();
        parts.part(trunk, {0, 0.27f, 0}, {0.5f, 0.58f, 0.3f}, parts.cloth);
        parts.part(trunk, {0, -0.04f, 0}, {0.52f, 0.08f, 0.32f}, parts.dark);
        parts.part(trunk, {0, 0.3f, 0.17f}, {0.36f, 0.4f, 0.08f}, parts.dark);
        leg(parts, trunk, 0.13f, swing);
        leg(parts, trunk, -0.13f, -swing);
        const bool fighting =
            mind && mind->isenemyfound && mind->IsAllowToAttack && !health->is_dead;
        // A negative shot time is ruled out separately, since close to the clock's start it could
        // fall within the flash's window.
        const bool flashing = mind && now - mind->last_shot_time() < muzzle_flash_seconds &&
                              mind->last_shot_time() >= 0.0;
        rifle(parts, trunk, fighting, flashing);

        // The head has its own transform, so it can turn or fall apart from the trunk.
        const glm::mat4 skull = head->transform().to_world();
        add(list, *looks.sphere, glm::scale(skull, glm::vec3(0.34f)), skin);
        add(list, *looks.sphere, box_at(skull, {0, 0.07f, 0}, {0.4f, 0.26f, 0.42f}), helmet);
        // The shadow is placed at the feet in world axes, so it stays flat however the body leans.
        if (!health->is_dead) {
            auto blob = shadow;
            blob.alpha = 0.35f;
            add(list, *looks.cylinder,
                box_at(glm::translate(glm::mat4(1.0f), feet), {0, 0.02f, 0}, {0.9f, 0.01f, 0.9f}),
                blob);
        }
    }
    // Drops enemies that are gone, so the map does not grow and a reused address does not inherit
    // an old stride.
    std::erase_if(strides_, [](const auto& entry) { return !entry.second.seen; });
}

}  // namespace desktop
