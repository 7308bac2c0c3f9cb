#include "app/desktop/Effects.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "kit/AirStrikeJet.h"

namespace desktop {

namespace {

constexpr std::size_t most_marks = 80;
constexpr double mark_seconds = 12.0;
constexpr double puff_seconds = 0.35;
constexpr double blast_seconds = 2.2;

// A frame on a surface, facing out of it.
glm::mat4 on_surface(const glm::vec3& point, const glm::vec3& normal) {
    const glm::vec3 n = glm::length(normal) > 0.0f ? glm::normalize(normal) : glm::vec3(0, 1, 0);
    const glm::quat turn(glm::vec3(0, 1, 0), n);
    return glm::translate(glm::mat4(1.0f), point + n * 0.01f) * glm::mat4_cast(turn);
}

// A pseudo-random number for a blast's pieces, the same every frame.
float scatter(int piece, int salt) {
    const float x = std::sin(static_cast<float>(piece * 127 + salt * 311)) * 43758.5453f;
    return x - std::floor(x);
}

void draw_jet(const engine::SceneObject& jet, const Looks& looks, DrawList& list) {
    // The jet flies along its level facing; its nose points that way.
    glm::vec3 heading = jet.transform().forward();
    heading.y = 0.0f;
    heading = glm::length(heading) > 1e-4f ? glm::normalize(heading) : glm::vec3(1, 0, 0);
    const glm::mat4 frame = glm::translate(glm::mat4(1.0f), jet.transform().position()) *
                            glm::mat4_cast(glm::quatLookAt(heading, glm::vec3(0, 1, 0)));
    const auto hull = looks.surface("metal", {0.5f, 0.5f}, glm::vec3(2.2f, 2.3f, 2.4f));
    const glm::mat4 body = glm::rotate(frame, 1.5708f, {1, 0, 0});
    add(list, *looks.cylinder, glm::scale(body, {1.4f, 12.0f, 1.4f}), hull);
    add(list, *looks.sphere, box_at(frame, {0, 0, -6.0f}, {1.4f, 1.4f, 3.0f}), hull);
    add(list, *looks.sphere, box_at(frame, {0, 0.6f, -3.5f}, {0.9f, 0.7f, 2.6f}),
        looks.plain({0.1f, 0.15f, 0.2f}));
    add(list, *looks.box, box_at(frame, {0, 0, 0.5f}, {11.0f, 0.25f, 3.5f}), hull);
    add(list, *looks.box, box_at(frame, {0, 0, 5.2f}, {4.5f, 0.2f, 1.6f}), hull);
    add(list, *looks.box, box_at(frame, {0, 1.4f, 5.2f}, {0.2f, 2.6f, 1.8f}), hull);
    add(list, *looks.sphere, box_at(frame, {0, 0, 6.3f}, {0.9f, 0.9f, 1.6f}),
        looks.glow({1.0f, 0.6f, 0.25f}, 0.8f));
}

}  // namespace

void Effects::update(const engine::World& world, const kit::Weapon* weapon) {
    const double now = world.clock().scaled_time_precise();
    if (weapon) {
        if (weapon != weapon_seen_) shots_seen_ = weapon->shots_fired;
        weapon_seen_ = weapon;
        if (weapon->shots_fired != shots_seen_) {
            shots_seen_ = weapon->shots_fired;
            note_shot(*weapon, now);
        }
    }
    note_bombs(world, now);
    while (!marks_.empty() && now - marks_.front().time > mark_seconds) marks_.pop_front();
    std::erase_if(blasts_, [&](const Blast& b) { return now - b.time > blast_seconds; });
}

void Effects::note_shot(const kit::Weapon& weapon, double now) {
    const auto& impact = weapon.last_impact();
    if (!impact) return;
    if (impact->on_enemy) last_enemy_hit_ = now;
    marks_.push_back({*impact, now});
    if (marks_.size() > most_marks) marks_.pop_front();
}

// A jet that has just bombed sets off a string of blasts round its target.
void Effects::note_bombs(const engine::World& world, double now) {
    std::set<const engine::SceneObject*> still_flying;
    for (const kit::AirStrikeJet* jet : world.find_components<kit::AirStrikeJet>()) {
        still_flying.insert(&jet->object());
        if (!jet->has_bombed || bombed_.contains(&jet->object()) || !jet->target()) continue;
        bombed_.insert(&jet->object());
        const glm::vec3 target = *jet->target();
        for (int i = 0; i < 9; ++i) {
            const float angle = scatter(i, 1) * 6.2832f;
            const float reach = scatter(i, 2) * jet->blast_radius * 0.7f;
            blasts_.push_back(
                {target + glm::vec3(std::cos(angle) * reach, 0, std::sin(angle) * reach),
                 now + 0.12 * i, 4.0f + scatter(i, 3) * 4.0f});
        }
    }
    std::erase_if(bombed_,
                  [&](const engine::SceneObject* jet) { return !still_flying.contains(jet); });
}

void Effects::draw(const engine::World& world, const Looks& looks, DrawList& list) const {
    const double now = world.clock().scaled_time_precise();
    for (const Mark& mark : marks_) {
        const auto age = static_cast<float>(now - mark.time);
        const glm::mat4 frame = on_surface(mark.impact.point, mark.impact.normal);
        if (!mark.impact.on_enemy) {
            auto hole = looks.plain({0.05f, 0.04f, 0.03f});
            hole.alpha = 0.85f * (1.0f - age / static_cast<float>(mark_seconds));
            add(list, *looks.cylinder, glm::scale(frame, {0.09f, 0.005f, 0.09f}), hole);
        }
        if (age < puff_seconds) {
            const float grow = age / static_cast<float>(puff_seconds);
            const glm::vec3 colour = mark.impact.on_enemy ? glm::vec3(0.7f, 0.05f, 0.04f)
                                                          : glm::vec3(0.75f, 0.68f, 0.55f);
            auto puff = looks.plain(colour);
            puff.alpha = 0.8f * (1.0f - grow);
            add(list, *looks.sphere,
                glm::scale(glm::translate(frame, {0, 0.15f * grow, 0}),
                           glm::vec3(0.15f + 0.5f * grow)),
                puff);
        }
    }
    for (const Blast& blast : blasts_) {
        const auto age = static_cast<float>(now - blast.time);
        if (age < 0.0f) continue;
        const float t = age / static_cast<float>(blast_seconds);
        const glm::mat4 at = glm::translate(glm::mat4(1.0f), blast.point);
        if (t < 0.35f) {
            const float fire = t / 0.35f;
            add(list, *looks.sphere, glm::scale(at, glm::vec3(blast.size * (0.4f + fire))),
                looks.glow({1.0f, 0.55f + 0.3f * (1 - fire), 0.15f}, 1.0f - fire));
        }
        auto smoke = looks.plain({0.18f, 0.17f, 0.16f});
        smoke.alpha = 0.7f * (1.0f - t);
        add(list, *looks.sphere,
            glm::scale(glm::translate(at, {0, blast.size * t * 1.5f, 0}),
                       glm::vec3(blast.size * (0.6f + t))),
            smoke);
    }
    for (const kit::AirStrikeJet* jet : world.find_components<kit::AirStrikeJet>()) {
        draw_jet(jet->object(), looks, list);
    }
}

double Effects::since_enemy_hit(const engine::World& world) const {
    return world.clock().scaled_time_precise() - last_enemy_hit_;
}

float Effects::shake(const engine::World& world) const {
    const double now = world.clock().scaled_time_precise();
    float strongest = 0.0f;
    for (const Blast& blast : blasts_) {
        const double age = now - blast.time;
        if (age >= 0.0 && age < 0.6)
            strongest = std::max(strongest, static_cast<float>(1.0 - age / 0.6));
    }
    return strongest;
}

}  // namespace desktop
