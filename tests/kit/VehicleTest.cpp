#include <glm/gtc/quaternion.hpp>

#include "kit/AirStrikeJet.h"
#include "kit/VehicleAI.h"
#include "tests/kit/KitFixture.h"

namespace kit::test {
namespace {

float flat_distance(glm::vec3 a, glm::vec3 b) {
    a.y = b.y = 0.0f;
    return glm::distance(a, b);
}

// A player on open ground, a wave system to hear of every loss, and a vehicle let loose.
class VehicleTest : public KitTest {
protected:
    engine::SceneObject& let_loose(VehicleKind kind, const glm::vec3& at) {
        engine::SceneObject& vehicle = add_vehicle(kind, at, {500.0f, 2.0f, 2.0f});
        vehicle.get<VehicleAI>()->IsAllowToAttack = true;
        return vehicle;
    }

    engine::SceneObject& player = add_player();
    KillCounter& waves = add_wave_system();
};

// A humvee 70 m off drives up to its fighting range, stops there and hurts the player with its
// gun; enough fire wrecks it, and the wave system hears of a humvee destroyed, not a soldier.
TEST_F(VehicleTest, AHumveeClosesInFiresAndIsDestroyedByEnoughDamage) {
    engine::SceneObject& humvee = let_loose(VehicleKind::humvee, {0, 0, -70});
    const auto& mind = *humvee.get<VehicleAI>();
    auto& health = *player.get<PlayerHealth>();
    const float full = health.hit_points;
    run_seconds(12.0f);
    const float range = flat_distance(humvee.transform().position(), player.transform().position());
    EXPECT_LE(range, mind.attack_distance + 1.0f);
    EXPECT_GT(range, mind.attack_distance - 6.0f) << "it stops at its range rather than ram";
    EXPECT_LT(health.hit_points, full);

    auto& hull = *humvee.get<EnemyHealth>();
    hull.take_hit(499.0f, false);
    EXPECT_FALSE(hull.is_dead);
    hull.take_hit(1.0f, false);
    EXPECT_TRUE(hull.is_dead);
    EXPECT_EQ(waves.destroyed, std::vector<VehicleKind>{VehicleKind::humvee});
    EXPECT_EQ(waves.calls, 0);
    const glm::vec3 wreck = humvee.transform().position();
    run_seconds(1.0f);
    EXPECT_EQ(humvee.transform().position(), wreck) << "a wreck drives no more";
}

// A helicopter takes to the air, circles the player at its radius and fires down; an air
// strike called on the player wrecks it, high as it flies.
TEST_F(VehicleTest, AHelicopterCirclesOverheadFiresAndFallsToAnAirStrike) {
    engine::SceneObject& heli = let_loose(VehicleKind::heli, {40, 0, 0});
    const auto& mind = *heli.get<VehicleAI>();
    auto& health = *player.get<PlayerHealth>();
    const float full = health.hit_points;
    run_seconds(8.0f);
    const glm::vec3 first = heli.transform().position();
    EXPECT_NEAR(first.y, mind.altitude, 0.01f);
    EXPECT_NEAR(flat_distance(first, player.transform().position()), mind.circle_radius, 1.0f);
    run_seconds(3.0f);
    const glm::vec3 later = heli.transform().position();
    EXPECT_GT(glm::distance(first, later), 10.0f) << "it keeps going round";
    EXPECT_NEAR(flat_distance(later, player.transform().position()), mind.circle_radius, 1.0f);
    EXPECT_LT(health.hit_points, full);

    engine::SceneObject& jet =
        world.instantiate(air_strike_jet_template(game_names()), glm::vec3(-10, -2, 0),
                          glm::angleAxis(glm::radians(-90.0f), glm::vec3(0, 1, 0)));
    jet.get<AirStrikeJet>()->set_target(player.transform().position());
    run_seconds(1.0f);
    EXPECT_TRUE(heli.get<EnemyHealth>()->is_dead);
    EXPECT_EQ(waves.destroyed, std::vector<VehicleKind>{VehicleKind::heli});
}

// Held vehicles stand where they were placed and hold their fire, as a held wave does.
TEST_F(VehicleTest, AHeldVehicleNeitherMovesNorFires) {
    engine::SceneObject& humvee = add_vehicle(VehicleKind::humvee, {0, 0, -40});
    const float full = player.get<PlayerHealth>()->hit_points;
    run_seconds(5.0f);
    EXPECT_EQ(humvee.transform().position(), glm::vec3(0, 0, -40));
    EXPECT_EQ(player.get<PlayerHealth>()->hit_points, full);
}

}  // namespace
}  // namespace kit::test
