#include "app/Fighter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>

#include "app/HumanAim.h"
#include "app/HumanEyes.h"
#include "engine/physics/PhysicsSpace.h"
#include "kit/TopMost.h"
#include "tests/kit/KitFixture.h"

namespace app_test {
namespace {

// A player on open ground facing -Z, with the autopilot's hands on the controls, and enemy
// soldiers placed around them. Each arena is a world of its own, seeded alike.
struct Arena : kit::test::KitFixture {
    Arena() : player(add_player()) {}

    engine::SceneObject& soldier(const glm::vec3& at, bool shoots) {
        engine::SceneObject& enemy = add_enemy(at);
        enemy.get<kit::EnemyAI>()->IsAllowToAttack = shoots;
        return enemy;
    }
    using KitFixture::add_box;
    using KitFixture::world;

    kit::Weapon& weapon() { return *player.get<kit::WeaponSlots>()->current_weapon(); }
    kit::PlayerHealth& health() { return *player.get<kit::PlayerHealth>(); }
    engine::SceneObject& eye() { return *player.find_child("camera"); }

    void fight_frame(app::Fighter& fighter) {
        fighter.fight();
        world.run_frame();
    }

    // Plays until the enemy dies or the time is up; answers the seconds it took.
    std::optional<float> seconds_to_kill(app::PilotMode mode, engine::SceneObject& enemy,
                                         float most_seconds) {
        const auto fighter = app::make_fighter(mode, world, hands);
        fighter->mission_started();
        const auto& enemy_health = *enemy.get<kit::EnemyHealth>();
        for (float played = 0; played < most_seconds; played += engine::Clock::headless_step) {
            if (enemy_health.is_dead) return played;
            fight_frame(*fighter);
        }
        return std::nullopt;
    }

    // Whether the enemy's eyes see the player's head.
    bool seen_by(const engine::SceneObject& enemy) {
        const glm::vec3 from = enemy.transform().position() + glm::vec3(0, 1.6f, 0);
        const glm::vec3 to = eye().transform().position();
        const auto hit = world.service<engine::PhysicsSpace>().ray_cast(
            from, to - from, glm::length(to - from),
            engine::mask_without(kit::EnemyAI::enemy_layer));
        return hit && &kit::top_most(*hit->object) == &player;
    }

    engine::SceneObject& player;
    app::ScreenHands hands{world};
};

// A soldier 40 m off to one side: the precise autopilot turns and kills at once; a person's hand
// takes longer to get there and, its aim wandering over so small a figure, wastes rounds.
TEST(FighterTest, APersonKillsLaterAndMissesMoreThanTheSureAim) {
    Arena sure, person;
    const auto precise =
        sure.seconds_to_kill(app::PilotMode::precise, sure.soldier({20, 0, -35}, false), 10);
    const auto human =
        person.seconds_to_kill(app::PilotMode::human, person.soldier({20, 0, -35}, false), 20);
    ASSERT_TRUE(precise);
    ASSERT_TRUE(human);
    EXPECT_GT(*human, *precise + 0.3f);
    EXPECT_GT(person.weapon().shots_fired, sure.weapon().shots_fired);
}

// Nothing is noticed in the first moments after it shows; it is by the time a person reacts.
TEST(FighterTest, AnEnemyInViewIsNoticedAfterAReactionTime) {
    Arena arena;
    arena.soldier({0, 0, -20}, false);
    app::HumanEyes eyes(arena.world);
    eyes.forget();
    const auto look_for = [&](float seconds) {
        for (float t = 0; t < seconds; t += engine::Clock::headless_step) {
            eyes.look(arena.eye(), arena.player);
            arena.world.run_frame();
        }
    };
    look_for(0.25f);
    EXPECT_EQ(eyes.target(), nullptr);
    look_for(0.75f);
    EXPECT_NE(eyes.target(), nullptr);
    EXPECT_TRUE(eyes.target_in_sight());
}

// An enemy behind the player is not seen, but its hits tell where it stands.
TEST(FighterTest, ShotsFromBehindAreHeardNotSeen) {
    Arena arena;
    engine::SceneObject& behind = arena.soldier({2, 0, 15}, true);
    app::HumanEyes eyes(arena.world);
    eyes.forget();
    const auto look_once = [&] {
        eyes.look(arena.eye(), arena.player);
        arena.world.run_frame();
    };
    const float before = arena.health().hit_points;
    for (int frame = 0; frame < 600 && arena.health().hit_points == before; ++frame) look_once();
    ASSERT_LT(arena.health().hit_points, before);
    for (int frame = 0; frame < 10; ++frame) look_once();
    EXPECT_EQ(eyes.target(), nullptr);
    ASSERT_TRUE(eyes.heard_from());
    EXPECT_LT(glm::distance(*eyes.heard_from(), behind.transform().position()), 1.0f);
    EXPECT_TRUE(eyes.hurt_lately());
}

// Badly hurt under fire with a wall a few steps away, a person gets behind it.
// The wall stands off to the right between the enemy and a spot a few steps away.
TEST(FighterTest, AHurtPersonUnderFireTakesCover) {
    Arena arena;
    arena.add_box("wall", {3, 1.5f, -4}, {3, 3, 1});
    engine::SceneObject& enemy = arena.soldier({0, 0, -22}, true);
    enemy.get<kit::EnemyHealth>()->hit_points = 1e6f;
    // It stands and keeps shooting, never ducking away to reload.
    enemy.get<kit::EnemyAI>()->burst_size = 1000000;
    arena.health().hit_points = 45;
    const auto fighter = app::make_fighter(app::PilotMode::human, arena.world, arena.hands);
    fighter->mission_started();
    bool hidden = false;
    for (int frame = 0; frame < 8 * 60 && !hidden && !arena.health().is_dead(); ++frame) {
        arena.fight_frame(*fighter);
        hidden = enemy.get<kit::EnemyAI>()->isenemyfound && !arena.seen_by(enemy);
    }
    EXPECT_TRUE(hidden);
}

// However far off the target, the view turns no faster than a thumb drags it, and a held
// target is settled on, give or take the hand's wander.
TEST(HumanAimTest, TurnsAtAThumbsPaceAndSettles) {
    engine::Random random(7);
    app::HumanAim aim(random);
    constexpr float step = engine::Clock::headless_step;
    constexpr float degrees_per_frame = 2.0f;
    const float fastest_axis = app::HumanAim::fastest_turn * step / degrees_per_frame;
    float view_off = 90.0f;
    aim.flick({view_off, 0});
    float worst_late_error = 0;
    for (int frame = 0; frame < 5 * 60; ++frame) {
        const glm::vec2 axes = aim.follow({view_off, 0}, step, degrees_per_frame);
        ASSERT_LE(std::abs(axes.x), fastest_axis + 1e-4f);
        // The target is off to the left; a negative look_right turns the view towards it.
        view_off += axes.x * degrees_per_frame;
        if (frame >= 4 * 60) worst_late_error = std::max(worst_late_error, std::abs(view_off));
    }
    EXPECT_LT(worst_late_error, 4 * app::HumanAim::wander_degrees);
}

}  // namespace
}  // namespace app_test
