/*
 * Casts rays into small scenes and checks what the physics space reports: the nearest hit, every
 * hit in order, or nothing. Most tests are tables whose cases build or change a target on the Z
 * axis, and the expected distances follow from where its near face lies, measured from z = 10.
 * Several tests change an object and query again without running a frame, because a query must
 * answer for the scene as it is at that moment. Layers, triggers and unusable arguments are
 * covered as well.
 */
#include <cmath>
#include <functional>
#include <limits>

#include <glm/gtc/quaternion.hpp>

#include "tests/engine/physics/PhysicsFixture.h"

namespace engine::physics_test {
namespace {

// Every ray here starts at z = 10 and looks down -Z with a direction that is not normalised.
const glm::vec3 ray_origin{0, 0, 10};
// Its length is 3, so a query that forgot to normalise would be out by that factor: a face at z =
// 1 must be 9 away, not 3.
const glm::vec3 ray_direction{0, 0, -3};

// The build function has to name its object "target", as the test looks for that name. The
// distance runs from the ray's start to the nearest face.
struct ShapeCase {
    std::string name;
    std::function<void(Scene&)> build;
    float distance;
};

class RayCastShapeTest : public PhysicsTableTest<ShapeCase> {};

TEST_P(RayCastShapeTest, NearestHitGivesPointNormalAndDistance) {
    GetParam().build(scene);
    // Lies on the ray too, with its near face at z = -5 and so 15 away. It is there to be passed
    // over in favour of the nearer target.
    SceneObject& behind = add_box("behind", {0, 0, -6}, {2, 2, 2});

    const std::optional<RayHit> hit = space().ray_cast(ray_origin, ray_direction, 50);

    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object->name(), "target");
    EXPECT_NE(hit->object, &behind);
    // The hit names the collider as well as the object, and the two must belong together.
    EXPECT_EQ(hit->collider, hit->object->get<Collider>());
    EXPECT_NEAR(hit->distance, GetParam().distance, 1e-3);
    EXPECT_NEAR(hit->point.z, ray_origin.z - GetParam().distance, 1e-3);
    // The normal points out of the surface, back towards the start of the ray and so against its
    // direction.
    EXPECT_NEAR(hit->normal.z, 1.0f, 1e-3);
}

SceneObject& target(Scene& scene, const glm::vec3& position = {0, 0, 0}) {
    SceneObject& object = scene.create_object("target");
    object.transform().set_position(position);
    return object;
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, RayCastShapeTest,
    ::testing::Values(ShapeCase{"Box",
                                [](Scene& s) {
                                    // Sizes are full lengths: 2 reaches 1 to each side, so the
                                    // near face is at z = 1 and 10 - 1 = 9.
                                    target(s).add<BoxCollider>().size = {2, 2, 2};
                                },
                                9.0f},
                      ShapeCase{"SphereWithCentreOffset",
                                [](Scene& s) {
                                    auto& ball = target(s).add<SphereCollider>();
                                    ball.radius = 1;
                                    // The offset moves the ball towards the ray: 0.5 + 1 = 1.5,
                                    // and 10 - 1.5 = 8.5. Without it the distance would be 9.
                                    ball.centre = {0, 0, 0.5f};
                                },
                                8.5f},
                      ShapeCase{"CapsuleLyingAlongZ",
                                [](Scene& s) {
                                    SceneObject& object = target(s);
                                    // A capsule stands along Y, so a quarter turn about X lays it
                                    // along the ray.
                                    object.transform().set_rotation(
                                        glm::angleAxis(glm::radians(90.0f), glm::vec3(1, 0, 0)));
                                    auto& capsule = object.add<CapsuleCollider>();
                                    capsule.radius = 0.5f;
                                    // The height includes the round ends: half of 3 is 1.5, giving
                                    // 8.5. If the radius came on top, the distance would be 8.
                                    capsule.height = 3;
                                },
                                8.5f},
                      ShapeCase{"BoxTurnedAboutY",
                                [](Scene& s) {
                                    SceneObject& object = target(s);
                                    // The turn brings the long side of 4 onto the Z axis, so the
                                    // face is at z = 2. Unturned, the depth of 1 would give 9.5.
                                    object.transform().set_rotation(
                                        glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
                                    object.add<BoxCollider>().size = {4, 1, 1};
                                },
                                8.0f},
                      ShapeCase{"BoxOfScaledObject",
                                [](Scene& s) {
                                    SceneObject& object = target(s);
                                    // Scale applies to the collider's size: 1 * 2 = 2, the same
                                    // box as in the first case. Ignoring it would give 9.5.
                                    object.transform().set_local_scale({2, 2, 2});
                                    object.add<BoxCollider>().size = {1, 1, 1};
                                },
                                9.0f},
                      ShapeCase{"BoxOnChildOfMovedParent",
                                [](Scene& s) {
                                    SceneObject& parent = s.create_object("parent");
                                    // The two offsets cancel out, -1 + 1 = 0, so both have to be
                                    // added up. The child's alone would give 8, the parent's alone
                                    // 10.
                                    parent.transform().set_position({0, 0, -1});
                                    SceneObject& child = parent.add_child("target");
                                    child.transform().set_local_position({0, 0, 1});
                                    child.add<BoxCollider>().size = {2, 2, 2};
                                },
                                9.0f}),
    CaseName());

struct MaskCase {
    std::string name;
    int layer;
    std::uint32_t mask;
    bool hit;
};

class RayCastMaskTest : public PhysicsTableTest<MaskCase> {};

TEST_P(RayCastMaskTest, SeesOnlyTheLayersOfItsMask) {
    add_box("target", {0, 0, 0}, {2, 2, 2}, GetParam().layer);
    // Both kinds of query get the same mask and must agree. The target is the only collider in the
    // scene, so the list holds one hit or none.
    EXPECT_EQ(space().ray_cast(ray_origin, ray_direction, 50, GetParam().mask).has_value(),
              GetParam().hit);
    EXPECT_EQ(space().ray_cast_all(ray_origin, ray_direction, 50, GetParam().mask).size(),
              GetParam().hit ? 1u : 0u);
}

// A layer is seen when its own bit is set in the 32-bit mask, so layers run from 0 to 31 and 31
// uses the top bit. Layer 40 has no bit and stays unseen even with all layers asked for; shifting
// a 32-bit 1 by 40 would be undefined in C++.
INSTANTIATE_TEST_SUITE_P(
    Layers, RayCastMaskTest,
    ::testing::Values(MaskCase{"DefaultLayerAllLayers", 0, all_layers, true},
                      MaskCase{"PlayerLayerAllLayers", 8, all_layers, true},
                      MaskCase{"PlayerLayerMaskedOut", 8, mask_without(8), false},
                      MaskCase{"OtherLayerWithPlayerMaskedOut", 0, mask_without(8), true},
                      MaskCase{"LastLayerOnly", 31, layer_bit(31), true},
                      MaskCase{"LastLayerMaskedOut", 31, mask_without(31), false},
                      MaskCase{"NeighbourLayerOnly", 3, layer_bit(4), false},
                      MaskCase{"EmptyMask", 0, 0u, false},
                      MaskCase{"LayerOutOfRange", 40, all_layers, false}),
    CaseName());

TEST_F(PhysicsTest, RayFromTheCrosshairPassesThePlayerWhenItsLayerIsMaskedOut) {
    SceneObject& player = scene.create_object("player");
    player.set_layer(8);
    // Stands between the start of the ray and the enemy, so it is met first unless its layer is
    // masked out. The ray then has to go on to what lies behind, not end with nothing.
    player.transform().set_position({0, 0, 3});
    player.add<CapsuleCollider>();
    add_box("enemy", {0, 0, 0}, {1, 2, 1});

    EXPECT_EQ(name_of(space().ray_cast(ray_origin, ray_direction, 50)), "player");
    EXPECT_EQ(name_of(space().ray_cast(ray_origin, ray_direction, 50, mask_without(8))), "enemy");
}

// The change is made to a collider that has already been through a frame. The last field is the
// answer expected both right after the change and two frames later.
struct PresenceCase {
    std::string name;
    std::function<void(SceneObject& target, Collider& collider)> change;
    bool include_triggers;
    bool hit;
};

class RayCastPresenceTest : public PhysicsTableTest<PresenceCase> {};

TEST_P(RayCastPresenceTest, HitsOnlyCollidersThatAreThere) {
    SceneObject& holder = scene.create_object("holder");
    SceneObject& target = holder.add_child("target");
    auto& collider = target.add<BoxCollider>();
    collider.size = {2, 2, 2};
    world.run_frame();

    // The change may destroy the target, so nothing below uses the target or its collider again.
    GetParam().change(target, collider);

    // Asked before any frame has run: switching off or destroying an object must count at once,
    // not at the end of the frame.
    const auto hit =
        space().ray_cast(ray_origin, ray_direction, 50, all_layers, GetParam().include_triggers);
    EXPECT_EQ(hit.has_value(), GetParam().hit);
    // The second look makes sure that work done during a frame does not alter the answer, such as
    // bringing back what was switched off.
    run_frames(2);
    EXPECT_EQ(space()
                  .ray_cast(ray_origin, ray_direction, 50, all_layers, GetParam().include_triggers)
                  .has_value(),
              GetParam().hit);
}

// In the parent cases the target itself is left alone and must still vanish with its parent.
// Switching off and on again with no query in between must leave the collider present. A trigger
// is met only when the query asks for triggers.
INSTANTIATE_TEST_SUITE_P(
    Lifecycle, RayCastPresenceTest,
    ::testing::Values(
        PresenceCase{"Present", [](SceneObject&, Collider&) {}, false, true},
        PresenceCase{"Deactivated", [](SceneObject& o, Collider&) { o.set_active(false); }, false,
                     false},
        PresenceCase{"ParentDeactivated",
                     [](SceneObject& o, Collider&) { o.parent()->set_active(false); }, false,
                     false},
        PresenceCase{"Reactivated",
                     [](SceneObject& o, Collider&) {
                         o.set_active(false);
                         o.set_active(true);
                     },
                     false, true},
        PresenceCase{"Destroyed", [](SceneObject& o, Collider&) { o.destroy(); }, false, false},
        PresenceCase{"ParentDestroyed", [](SceneObject& o, Collider&) { o.parent()->destroy(); },
                     false, false},
        PresenceCase{"Trigger", [](SceneObject&, Collider& c) { c.is_trigger = true; }, false,
                     false},
        PresenceCase{"TriggerAskedFor", [](SceneObject&, Collider& c) { c.is_trigger = true; },
                     true, true}),
    CaseName());

TEST_F(PhysicsTest, ColliderAddedToAnInactiveObjectJoinsWhenItWakes) {
    SceneObject& sleeper = scene.create_object("sleeper");
    sleeper.set_active(false);
    // Added while the object is off, so the collider must stay out of queries until the object
    // wakes, and then be found without another frame.
    sleeper.add<BoxCollider>().size = {2, 2, 2};
    world.run_frame();
    EXPECT_FALSE(space().ray_cast(ray_origin, ray_direction, 50));

    sleeper.set_active(true);
    EXPECT_EQ(name_of(space().ray_cast(ray_origin, ray_direction, 50)), "sleeper");
}

TEST_F(PhysicsTest, ColliderMovedResizedOrRelayeredByCodeIsHitAsItNowIs) {
    SceneObject& box = add_box("box", {0, 0, 0}, {2, 2, 2});
    ASSERT_NEAR(distance_of(space().ray_cast(ray_origin, ray_direction, 50)), 9.0f, 1e-3);

    // No frame runs in this test, so each query has to pick up the change by itself. The near face
    // is now at z = -5 + 1 = -4, which is 14 away.
    box.transform().set_position({0, 0, -5});
    EXPECT_NEAR(distance_of(space().ray_cast(ray_origin, ray_direction, 50)), 14.0f, 1e-3);

    // A depth of 6 reaches 3 from the centre at z = -5, so the face comes forward to z = -2, 12
    // away.
    box.get<BoxCollider>()->size = {2, 2, 6};
    EXPECT_NEAR(distance_of(space().ray_cast(ray_origin, ray_direction, 50)), 12.0f, 1e-3);

    box.set_layer(8);
    EXPECT_FALSE(space().ray_cast(ray_origin, ray_direction, 50, mask_without(8)));

    // The box now spans x = 9 to 11. The old ray must miss it and one moved to x = 10 must meet
    // it, so it is gone from its old place and present in the new.
    box.transform().set_position({10, 0, 0});
    EXPECT_FALSE(space().ray_cast(ray_origin, ray_direction, 50));
    EXPECT_EQ(name_of(space().ray_cast({10, 0, 10}, ray_direction, 50)), "box");
}

// The world is passed along for changes that need to find another object in the scene.
struct LaterChangeCase {
    std::string name;
    std::function<void(World& world, SceneObject& target)> change;
    // -1 for a ray that meets nothing.
    float distance;
};

class RayCastLaterChangeTest : public PhysicsTableTest<LaterChangeCase> {};

// The space looks only at what told it of a change since the last query, so each kind of change
// made after the space is up to date must still reach the next query.
TEST_P(RayCastLaterChangeTest, NextQueryMeetsTheColliderAsItNowIs) {
    SceneObject& holder = scene.create_object("holder");
    scene.create_object("other").transform().set_position({0, 0, -5});
    SceneObject& target = holder.add_child("target");
    target.add<BoxCollider>().size = {2, 2, 2};
    // This query brings the space up to date first. Without it, the change would be taken in with
    // the first look at the scene and the test would prove nothing about later ones.
    ASSERT_NEAR(distance_of(space().ray_cast(ray_origin, ray_direction, 50)), 9.0f, 1e-3);

    GetParam().change(world, target);
    EXPECT_NEAR(distance_of(space().ray_cast(ray_origin, ray_direction, 50)), GetParam().distance,
                1e-3);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, RayCastLaterChangeTest,
    ::testing::Values(LaterChangeCase{"ParentMoved",
                                      [](World&, SceneObject& target) {
                                          // The child's own position does not change, yet its near
                                          // face moves to z = -4, so 14.
                                          target.parent()->transform().set_position({0, 0, -5});
                                      },
                                      14.0f},
                      LaterChangeCase{"ParentRescaled",
                                      [](World&, SceneObject& target) {
                                          // Half of the size 2 times the scale 3 puts the face at
                                          // z = 3, so 7.
                                          target.parent()->transform().set_local_scale({3, 3, 3});
                                      },
                                      7.0f},
                      LaterChangeCase{"MovedUnderAnotherParent",
                                      [](World& w, SceneObject& target) {
                                          // The target keeps its local position and takes on the
                                          // new parent's place at z = -5, so 14. Keeping its place
                                          // in the world would leave the distance at 9.
                                          target.set_parent(w.find_object("other"));
                                      },
                                      14.0f},
                      LaterChangeCase{"CentreShifted",
                                      [](World&, SceneObject& target) {
                                          // The face moves from z = 1 to z = -1, so 11, though no
                                          // transform was touched.
                                          target.get<BoxCollider>()->centre = {0, 0, -2};
                                      },
                                      11.0f},
                      LaterChangeCase{"MadeATriggerThroughItsDescription",
                                      [](World&, SceneObject& target) {
                                          // Sets the field by name instead of through the member,
                                          // and this way of writing must reach the space too. The
                                          // query leaves out triggers, so it finds nothing.
                                          ASSERT_TRUE(set_field(*target.get<BoxCollider>(),
                                                                "is_trigger", true));
                                      },
                                      -1.0f},
                      LaterChangeCase{"SecondColliderAdded",
                                      [](World&, SceneObject& target) {
                                          // One object now has two colliders. The ball's near side
                                          // is at z = 3 + 1 = 4, so 6, in front of the box at 9.
                                          auto& front = target.add<SphereCollider>();
                                          front.radius = 1;
                                          front.centre = {0, 0, 3};
                                      },
                                      6.0f}),
    CaseName());

TEST_F(PhysicsTest, RayCastAllListsEveryHitNearestFirst) {
    // Added out of order, so that the sorted result cannot come from the order of creation. Near
    // faces lie at 17 for "far", 9 for "near", 5 for "zone" and 13 for "middle"; "aside" starts at
    // x = 4, off the ray.
    add_box("far", {0, 0, -8}, {2, 2, 2});
    add_box("near", {0, 0, 0}, {2, 2, 2});
    SceneObject& zone = add_box("zone", {0, 0, 4}, {2, 2, 2});
    zone.get<Collider>()->is_trigger = true;
    add_box("middle", {0, 0, -4}, {2, 2, 2});
    add_box("aside", {5, 0, 0}, {2, 2, 2});

    const auto names = [](const std::vector<RayHit>& hits) {
        std::vector<std::string> listed;
        for (const RayHit& hit : hits) listed.push_back(hit.object->name());
        return listed;
    };
    using Names = std::vector<std::string>;
    EXPECT_EQ(names(space().ray_cast_all(ray_origin, ray_direction, 50)),
              (Names{"near", "middle", "far"}));
    EXPECT_EQ(names(space().ray_cast_all(ray_origin, ray_direction, 50, all_layers, true)),
              (Names{"zone", "near", "middle", "far"}));
    // The limit is a distance in the world, whatever the length of the direction: 13.5 takes in
    // "middle" at 13 and leaves out "far" at 17.
    EXPECT_EQ(names(space().ray_cast_all(ray_origin, ray_direction, 13.5f)),
              (Names{"near", "middle"}));
}

struct BadRayCase {
    std::string name;
    glm::vec3 origin;
    glm::vec3 direction;
    float max_distance;
};

class RayCastBadArgumentTest : public PhysicsTableTest<BadRayCase> {};

// A ray that makes no sense is answered like one that meets nothing, with an empty result from
// both kinds of query. The target lies on the usual ray, so it would be found if a bad argument
// were overlooked.
TEST_P(RayCastBadArgumentTest, FindsNothing) {
    add_box("target", {0, 0, 0}, {2, 2, 2});
    const BadRayCase& ray = GetParam();
    EXPECT_FALSE(space().ray_cast(ray.origin, ray.direction, ray.max_distance));
    EXPECT_TRUE(space().ray_cast_all(ray.origin, ray.direction, ray.max_distance).empty());
}

constexpr float nan = std::numeric_limits<float>::quiet_NaN();

// A zero direction cannot be normalised. NaN compares false with everything, so a test such as
// "distance <= 0" does not catch it. The last case is a proper ray that stops at 8.9, just short
// of the face at 9.
INSTANTIATE_TEST_SUITE_P(
    Arguments, RayCastBadArgumentTest,
    ::testing::Values(BadRayCase{"ZeroDirection", ray_origin, {0, 0, 0}, 50},
                      BadRayCase{"ZeroDistance", ray_origin, ray_direction, 0},
                      BadRayCase{"NegativeDistance", ray_origin, ray_direction, -5},
                      BadRayCase{"NanDistance", ray_origin, ray_direction, nan},
                      BadRayCase{"NanDirection", ray_origin, {nan, 0, -1}, 50},
                      BadRayCase{"NanOrigin", {0, nan, 10}, ray_direction, 50},
                      BadRayCase{"TooShortToReach", ray_origin, ray_direction, 8.9f}),
    CaseName());

// Infinity is a valid limit, unlike NaN. Its end point cannot simply be multiplied out, as the
// direction's zero x and y times infinity give NaN. The tolerance is ten times wider than for the
// other rays here.
TEST_F(PhysicsTest, EndlessRayStillHits) {
    add_box("target", {0, 0, 0}, {2, 2, 2});
    const auto hit =
        space().ray_cast(ray_origin, ray_direction, std::numeric_limits<float>::infinity());
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, 9.0f, 1e-2);
}

}  // namespace
}  // namespace engine::physics_test
