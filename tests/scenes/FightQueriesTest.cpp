// The physics answers the fight's rays and sweeps against boxes, spheres and capsules in closed
// form. Here a real fight on the mission map is played, and at many moments every enemy's sight
// ray and walking sweeps are asked both of the game's physics and of Bullet's own general tests
// on the same shapes: both must meet the same collider at the same distance, to within Bullet's
// own tolerance.

#include <gtest/gtest.h>

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/physics/BulletMath.h"
#include "engine/physics/BulletShapes.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Layers.h"
#include "engine/physics/ObjectPhysics.h"
#include "engine/physics/PhysicsSpace.h"
#include "engine/prefs/PreferenceStore.h"
#include "kit/EnemyAI.h"
#include "kit/EnemyHealth.h"
#include "kit/PlayerHealth.h"
#include "mission/GameManager.h"
#include "mission/InGameGUI.h"
#include "mission/game_starter.h"
#include "tests/scenes/GameSceneFixture.h"

namespace {

constexpr std::uint32_t enemy_mask = engine::mask_without(kit::EnemyAI::enemy_layer);
// Bullet's general solvers stop short of a surface, by up to a couple of millimetres and a part
// in a thousand of the path's length on a long wall.
constexpr float bullet_tolerance = 2e-3f;
constexpr float bullet_share = 1.5e-3f;
constexpr float look_distance = 20.0f;
constexpr float graze_limit = 0.03f;
constexpr int fight_frames = 900;
constexpr int frames_between_looks = 30;

// Bullet's own world holding the same shapes where the scene's solid colliders now stand, asked
// with its own broad phase and its general ray and sweep tests, as the physics was before it had
// closed forms.
class ReferenceWorld {
public:
    explicit ReferenceWorld(engine::World& world)
        : dispatcher_(&configuration_), world_(&dispatcher_, &broadphase_, &configuration_) {
        for (engine::Collider* collider : world.find_components<engine::Collider>()) {
            if (!collider->is_trigger) add(*collider);
        }
        world_.updateAabbs();
    }

    struct Hit {
        const engine::Collider* collider;
        float distance;
        // On the collider for a ray; the swept sphere's centre at the contact for a sweep.
        glm::vec3 where;
    };

    std::optional<Hit> ray(const glm::vec3& from, const glm::vec3& to) {
        btCollisionWorld::ClosestRayResultCallback result(engine::to_bullet(from),
                                                          engine::to_bullet(to));
        result.m_collisionFilterMask = static_cast<int>(enemy_mask);
        world_.rayTest(result.m_rayFromWorld, result.m_rayToWorld, result);
        if (!result.hasHit()) return std::nullopt;
        return Hit{owner(*result.m_collisionObject),
                   result.m_closestHitFraction * glm::distance(from, to),
                   from + (to - from) * result.m_closestHitFraction};
    }

    std::optional<Hit> sweep(const glm::vec3& from, const glm::vec3& to, float radius) {
        const btSphereShape sphere(radius);
        btCollisionWorld::ClosestConvexResultCallback result(engine::to_bullet(from),
                                                             engine::to_bullet(to));
        result.m_collisionFilterMask = static_cast<int>(enemy_mask);
        world_.convexSweepTest(&sphere, placed_at(from), placed_at(to), result, 0.0f);
        if (!result.hasHit()) return std::nullopt;
        return Hit{owner(*result.m_hitCollisionObject),
                   result.m_closestHitFraction * glm::distance(from, to),
                   from + (to - from) * result.m_closestHitFraction};
    }

private:
    static btTransform placed_at(const glm::vec3& position) {
        return btTransform(btQuaternion::getIdentity(), engine::to_bullet(position));
    }

    static const engine::Collider* owner(const btCollisionObject& object) {
        return static_cast<const engine::Collider*>(object.getCollisionShape()->getUserPointer());
    }

    void add(engine::Collider& collider) {
        const engine::ObjectPose pose = engine::ObjectPose::of(collider.object());
        shapes_.push_back(engine::make_bullet_shape(collider.shape().scaled_by(pose.scale)));
        shapes_.back()->setUserPointer(&collider);
        const btTransform offset(btQuaternion::getIdentity(),
                                 engine::to_bullet(collider.centre.value() * pose.scale));
        objects_.push_back(std::make_unique<btCollisionObject>());
        objects_.back()->setCollisionShape(shapes_.back().get());
        objects_.back()->setWorldTransform(engine::to_bullet(pose.rotation, pose.position) *
                                           offset);
        world_.addCollisionObject(objects_.back().get(),
                                  static_cast<int>(engine::layer_bit(collider.object().layer())),
                                  -1);
    }

    btDefaultCollisionConfiguration configuration_;
    btCollisionDispatcher dispatcher_;
    btDbvtBroadphase broadphase_;
    btCollisionWorld world_;
    std::vector<std::unique_ptr<btCollisionShape>> shapes_;
    std::vector<std::unique_ptr<btCollisionObject>> objects_;
};

// How far a point lies from a collider's exact surface, outside positive and inside negative,
// worked out here on its own.
float from_surface(const engine::Collider& collider, const glm::vec3& point) {
    const engine::ObjectPose pose = engine::ObjectPose::of(collider.object());
    const engine::ColliderShape shape = collider.shape().scaled_by(pose.scale);
    const glm::vec3 local = glm::inverse(glm::normalize(pose.rotation)) * (point - pose.position) -
                            collider.centre.value() * pose.scale;
    switch (shape.kind) {
        case engine::ColliderShape::Kind::box: {
            const glm::vec3 beyond = glm::abs(local) - shape.extent / 2.0f;
            const float outside = glm::length(glm::max(beyond, glm::vec3(0.0f)));
            return outside > 0.0f ? outside : std::max({beyond.x, beyond.y, beyond.z});
        }
        case engine::ColliderShape::Kind::sphere:
            return glm::length(local) - shape.extent.x;
        case engine::ColliderShape::Kind::capsule: {
            const float half = std::max(shape.extent.y / 2 - shape.extent.x, 0.0f);
            const glm::vec3 axis_point{0, std::clamp(local.y, -half, half), 0};
            return glm::distance(local, axis_point) - shape.extent.x;
        }
    }
    return 0.0f;
}

// Our contact is exact: a ray's hit lies on the surface; a sweep's sphere touches it, its centre
// a radius off the faces and nearer at edges, which the collision margin rounds.
void expect_on_surface(const engine::RayHit& hit, const glm::vec3& from, const glm::vec3& to,
                       float sweep_radius) {
    if (!(sweep_radius > 0.0f)) {
        EXPECT_NEAR(from_surface(*hit.collider, hit.point), 0.0f, 1e-3f) << hit.object->name();
        return;
    }
    const glm::vec3 centre = from + glm::normalize(to - from) * hit.distance;
    const float off = from_surface(*hit.collider, centre);
    EXPECT_LE(off, sweep_radius + 1e-3f) << hit.object->name();
    // A sphere that starts overlapping and moves further in is met where it starts.
    if (hit.distance > 0.0f) {
        EXPECT_GE(off, sweep_radius - 0.02f) << hit.object->name();
    }
}

struct Tally {
    int compared = 0;
    int hits = 0;
    // Bullet's general solver stops within its tolerance of a surface, so a path that passes a
    // collider's edge by less than that meets it there and not here.
    int grazes = 0;
};

// Bullet's answer is within its tolerance of ours: the same collider at the same distance, or a
// graze of the collider Bullet met: its broad phase keeps each box 2 cm larger than it is, and
// there its general solver may report a contact that lies off the surface.
void expect_agreement(const glm::vec3& from, const glm::vec3& to,
                      const std::optional<engine::RayHit>& ours,
                      const std::optional<ReferenceWorld::Hit>& bullet, float sweep_radius,
                      Tally& tally) {
    ++tally.compared;
    if (ours) {
        ++tally.hits;
        expect_on_surface(*ours, from, to, sweep_radius);
    }
    const float tolerance = bullet_tolerance + bullet_share * glm::distance(from, to);
    const bool same_collider = ours && bullet && ours->collider == bullet->collider;
    if (!ours && !bullet) return;
    if (same_collider || (ours && bullet && std::abs(ours->distance - bullet->distance) < 1e-4f)) {
        EXPECT_NEAR(ours->distance, bullet->distance, tolerance) << ours->object->name();
        return;
    }
    ASSERT_TRUE(bullet) << "only ours met " << ours->object->name() << " at " << ours->distance;
    const bool bullet_nearer = !ours || bullet->distance < ours->distance;
    const float graze = from_surface(*bullet->collider, bullet->where) - sweep_radius;
    EXPECT_TRUE(bullet_nearer && graze < graze_limit)
        << "Bullet met " << bullet->collider->object().name() << " at " << bullet->distance << ", "
        << graze << " m off its surface; ours "
        << (ours ? ours->object->name() : std::string("nothing"));
    ++tally.grazes;
}

class FightQueriesTest : public GameSceneFixture, public ::testing::Test {
protected:
    void start_endless_fight() {
        world.prefs().set_int("TutFirstLevel", 1);
        world.prefs().set_int("TutSecondLevel", 1);
        // A late level: big waves spread over the map.
        GameManager::level_no = 120;
        open("1");
        world.find_component<game_starter>()->start_the_game();
        auto* player = world.find_component<kit::PlayerHealth>();
        player->max_hit_points = player->hit_points = 1e9f;
        for (auto* enemy : world.find_components<kit::EnemyHealth>()) enemy->hit_points = 1e9f;
        for (auto* enemy : world.find_components<kit::EnemyAI>()) enemy->IsAllowToAttack = true;
        world.find_component<InGameGUI>()->time_remain = 1e9f;
    }

    // What each enemy asks at this moment: its sight ray to the player's chest, and its body swept
    // towards the player and round about it, as walking and looking for cover do.
    void compare_every_enemys_queries(Tally& rays, Tally& sweeps) {
        ReferenceWorld reference(world);
        auto& space = world.service<engine::PhysicsSpace>();
        const glm::vec3 chest =
            world.find_component<kit::PlayerHealth>()->object().transform().position() +
            glm::vec3(0, 1.2f, 0);
        for (const auto* enemy : world.find_components<kit::EnemyAI>()) {
            const glm::vec3 feet = enemy->object().transform().position();
            const glm::vec3 eye = feet + glm::vec3(0, kit::EnemyAI::eye_height, 0);
            const float to_chest = glm::distance(eye, chest);
            expect_agreement(eye, chest, space.ray_cast(eye, chest - eye, to_chest, enemy_mask),
                             reference.ray(eye, chest), 0.0f, rays);
            const glm::vec3 centre = feet + glm::vec3(0, kit::EnemyAI::body_radius + 0.05f, 0);
            for (int direction = 0; direction < 8; ++direction) {
                const float angle = 0.785398f * static_cast<float>(direction);
                const glm::vec3 away{std::cos(angle), 0, std::sin(angle)};
                const glm::vec3 to = centre + look_distance * away;
                const float radius = kit::EnemyAI::body_radius;
                expect_agreement(centre, to, space.sphere_sweep(centre, to, radius, enemy_mask),
                                 reference.sweep(centre, to, radius), radius, sweeps);
                const glm::vec3 seen = eye + look_distance * away;
                expect_agreement(eye, seen, space.ray_cast(eye, away, look_distance, enemy_mask),
                                 reference.ray(eye, seen), 0.0f, rays);
            }
        }
    }
};

TEST_F(FightQueriesTest, ClosedFormHitsAgreeWithBulletsOwnTestsThroughAFight) {
    start_endless_fight();
    Tally rays;
    Tally sweeps;
    for (int frame = 0; frame < fight_frames && !HasFatalFailure(); frame += frames_between_looks) {
        run_frames(frames_between_looks);
        compare_every_enemys_queries(rays, sweeps);
    }
    // The fight really asked things that met the map.
    EXPECT_GT(rays.hits, rays.compared / 4);
    EXPECT_GT(sweeps.hits, sweeps.compared / 10);
    std::printf("compared %d rays (%d hits, %d grazes) and %d sweeps (%d hits, %d grazes)\n",
                rays.compared, rays.hits, rays.grazes, sweeps.compared, sweeps.hits, sweeps.grazes);
}

}  // namespace
