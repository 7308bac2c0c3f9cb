/*
 * Simulates small scenes frame by frame and checks where rigid bodies end up, how fast they move
 * and when they sleep. A test usually builds objects with colliders, adds a RigidBody, runs some
 * frames and reads the transform back, since that is where the physics step leaves its result.
 * Code steers a body the other way, by writing its transform, velocity or settings between frames.
 * Ray casts and sweeps then check that the space's queries agree with the poses. Tables of cases
 * run one test body over several shapes, settings or ways of losing the ground.
 */
#include <functional>
#include <memory>
#include <string>

#include <glm/gtc/quaternion.hpp>

#include "tests/engine/physics/PhysicsFixture.h"

namespace engine::physics_test {
namespace {

// Turns seconds into frame counts; the free-fall test also takes its inverse as the length of one
// step.
constexpr int frames_per_second = 60;
// Where a body of half-height 0.5 stands on the ground's top face at y = 0.5.
constexpr float resting_height = 1.0f;
constexpr float ground_top = 0.5f;

class RigidBodyTest : public PhysicsTest {
protected:
    // The box is 1 high and centred on the origin, so it fills y from -0.5 to 0.5 and reaches 20
    // to each side.
    SceneObject& add_ground() { return add_box("ground", {0, 0, 0}, {40, 1, 40}); }

    RigidBody& add_falling_ball(const std::string& name, const glm::vec3& position) {
        return add_ball(name, position, 0.5f).add<RigidBody>();
    }

    // Looks the object up by name on each call and dereferences the result, so the object must
    // still exist.
    float height_of(const std::string& name) const {
        return world.find_object(name)->transform().position().y;
    }
};

struct RestCase {
    std::string name;
    // Adds the collider under test to an object that has no RigidBody yet.
    std::function<void(SceneObject&)> add_shape;
    // Height of the object's origin at rest, which depends on where the shape sits around that
    // origin.
    float resting_height;
};

// TestWithParam already derives from ::testing::Test, so it is joined with PhysicsFixture; joining
// it with PhysicsTest would give the class two Test bases.
class RigidBodyRestTest : public PhysicsFixture, public ::testing::TestWithParam<RestCase> {};

TEST_P(RigidBodyRestTest, FallsAndComesToRestOnTheGround) {
    add_box("ground", {0, 0, 0}, {40, 1, 40});
    SceneObject& crate = scene.create_object("crate");
    crate.transform().set_position({0, 5, 0});
    GetParam().add_shape(crate);
    RigidBody& body = crate.add<RigidBody>();

    // Ten frames drop the body about 0.15, far from landing, so these checks see it in mid-fall.
    run_frames(10);
    EXPECT_LT(crate.transform().position().y, 5.0f);
    EXPECT_LT(body.linear_velocity.y, 0.0f);

    // The lowest point is kept over the whole run because a body that sank deep into the ground
    // and was pushed out again would still pass the final height check. Falling from 5 to 1 takes
    // about 54 frames, which leaves more than a second of the run for settling.
    float lowest = crate.transform().position().y;
    for (int frame = 0; frame < 2 * frames_per_second; ++frame) {
        world.run_frame();
        lowest = std::min(lowest, crate.transform().position().y);
    }
    EXPECT_NEAR(crate.transform().position().y, GetParam().resting_height, 0.05f);
    EXPECT_GT(lowest, GetParam().resting_height - 0.1f);
    EXPECT_NEAR(glm::length(body.linear_velocity), 0.0f, 0.05f);
    EXPECT_NEAR(crate.transform().position().x, 0.0f, 0.05f);
}

void add_ball_shape(SceneObject& object) {
    object.add<SphereCollider>().radius = 0.5f;
}

void add_crate_shape(SceneObject& object) {
    object.add<BoxCollider>().size = {1, 1, 1};
}

// The resting height of 1 means that height 1 includes the round ends: 0.5 of ground plus half of
// 1. Were the ends extra, the origin would rest at 1.25.
void add_standing_capsule(SceneObject& object) {
    auto& capsule = object.add<CapsuleCollider>();
    capsule.radius = 0.25f;
    capsule.height = 1;
}

// The object's origin is the slab's bottom face.
void add_slab_above_origin(SceneObject& object) {
    auto& box = object.add<BoxCollider>();
    box.size = {2, 0.5f, 2};
    // Lifting the centre by half the thickness of 0.5 puts the bottom face at the origin, so the
    // origin comes to rest at ground_top.
    box.centre = {0, 0.25f, 0};
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, RigidBodyRestTest,
    ::testing::Values(RestCase{"Ball", add_ball_shape, resting_height},
                      RestCase{"Crate", add_crate_shape, resting_height},
                      RestCase{"StandingCapsule", add_standing_capsule, resting_height},
                      RestCase{"SlabWithCentreOffset", add_slab_above_origin, ground_top}),
    CaseName());

// Several bodies must not step the space more than once a frame: each falls as free fall says,
// the one without colliders too.
TEST_F(RigidBodyTest, FallsUnderGravityOnceAFrame) {
    RigidBody& first = add_falling_ball("first", {0, 100, 0});
    add_falling_ball("second", {5, 100, 0});
    SceneObject& ghost = scene.create_object("ghost");
    ghost.transform().set_position({-5, 100, 0});
    // Without a collider the body has no shape to take part in contacts, yet it must fall like the
    // others.
    ghost.add<RigidBody>();

    run_frames(frames_per_second);

    // Semi-implicit Euler at 1/60 s: after n steps the drop is g dt^2 n (n + 1) / 2.
    const float dt = 1.0f / frames_per_second;
    // For 60 steps this is 9.81 * 1830 / 3600, about 4.99. The continuous formula g t^2 / 2 gives
    // 4.905, which the tolerance of 0.01 tells apart, and a second step in each frame would drop
    // the bodies far lower still.
    const float drop = 9.81f * dt * dt * frames_per_second * (frames_per_second + 1) / 2;
    EXPECT_NEAR(height_of("first"), 100 - drop, 0.01f);
    EXPECT_NEAR(height_of("second"), 100 - drop, 0.01f);
    EXPECT_NEAR(height_of("ghost"), 100 - drop, 0.01f);
    EXPECT_NEAR(first.linear_velocity.y, -9.81f, 0.01f);
}

// Notes the height of a falling ball in its frame() and late_frame().
class HeightProbe : public Component {
public:
    // Keeps a plain reference, so the ball must outlive the probe's last frame.
    explicit HeightProbe(SceneObject& ball) : ball_(ball) {}
    void frame() override { in_frame = ball_.transform().position().y; }
    void late_frame() override { in_late_frame = ball_.transform().position().y; }
    float in_frame = 0.0f;
    float in_late_frame = 0.0f;

private:
    SceneObject& ball_;
};

// The bodies move in a phase of their own after every component's frame(), so no component reads
// a pose from another frame than its neighbours, wherever it stands in the tree.
TEST_F(RigidBodyTest, EveryComponentsFrameReadsThePosesBeforeTheStep) {
    // One probe's object is created before the ball and the other after it, so the two stand on
    // either side of the ball in the scene.
    SceneObject& before = scene.create_object("before");
    RigidBody& ball = add_falling_ball("ball", {0, 10, 0});
    HeightProbe& first = before.add<HeightProbe>(ball.object());
    HeightProbe& last = scene.create_object("after").add<HeightProbe>(ball.object());
    run_frames(3);
    const float settled = height_of("ball");

    world.run_frame();
    // Exact equality is meant here: both probes read the very pose left by the previous frame,
    // while late_frame() sees the new one.
    EXPECT_EQ(first.in_frame, settled);
    EXPECT_EQ(last.in_frame, settled);
    EXPECT_LT(first.in_late_frame, settled);
    EXPECT_EQ(first.in_late_frame, height_of("ball"));
    EXPECT_EQ(last.in_late_frame, height_of("ball"));
    // The order is pinned because it carries the guarantee: the physics step comes after the
    // components and before the late frame.
    EXPECT_EQ(world.frame_phases().names(),
              (std::vector<std::string>{"scene switch", "input", "collider pointers", "components",
                                        "physics step", "sequences", "late frame", "delayed calls",
                                        "address opener", "clean-up"}));
}

TEST_F(RigidBodyTest, TimeScaleZeroHoldsBodiesStill) {
    RigidBody& ball = add_falling_ball("ball", {0, 5, 0});
    run_frames(5);
    const glm::vec3 held = ball.object().transform().position();
    // The velocity is noted as well, since gravity that kept adding up while time stands still
    // would show as a jump once time resumes.
    const glm::vec3 velocity = ball.linear_velocity;

    world.clock().set_time_scale(0);
    run_frames(frames_per_second);
    EXPECT_EQ(ball.object().transform().position(), held);
    EXPECT_EQ(ball.linear_velocity, velocity);

    world.clock().set_time_scale(1);
    run_frames(1);
    EXPECT_LT(height_of("ball"), held.y);
}

struct StillCase {
    std::string name;
    // Zero and negative masses both make a body that gravity does not move, as the cases "Static"
    // and "NegativeMass" show.
    float mass;
    bool kinematic;
    bool use_gravity;
};

class RigidBodyStillTest : public PhysicsFixture, public ::testing::TestWithParam<StillCase> {};

TEST_P(RigidBodyStillTest, BodyThatIsNotPulledStaysWhereItIs) {
    SceneObject& ball = add_ball("ball", {0, 5, 0}, 0.5f);
    RigidBody& body = ball.add<RigidBody>();
    // The settings are written after the RigidBody is added but before the first frame, so that
    // frame must already honour them. An ordinary body would fall almost 5 in the 60 frames.
    body.mass = GetParam().mass;
    body.kinematic = GetParam().kinematic;
    body.use_gravity = GetParam().use_gravity;

    run_frames(frames_per_second);
    EXPECT_NEAR(glm::distance(ball.transform().position(), glm::vec3(0, 5, 0)), 0.0f, 1e-5);
}

INSTANTIATE_TEST_SUITE_P(Settings, RigidBodyStillTest,
                         ::testing::Values(StillCase{"Static", 0, false, true},
                                           StillCase{"NegativeMass", -3, false, true},
                                           StillCase{"Kinematic", 1, true, true},
                                           StillCase{"WithoutGravity", 1, false, false}),
                         CaseName());

TEST_F(RigidBodyTest, BodyMadeKinematicMidFallStopsThere) {
    RigidBody& ball = add_falling_ball("ball", {0, 50, 0});
    run_frames(10);
    // Set between frames, so the height read next is the one at which the body must stay; the
    // comparison after ten more frames allows no drift at all.
    ball.kinematic = true;
    const float held = height_of("ball");
    run_frames(10);
    EXPECT_EQ(height_of("ball"), held);

    ball.kinematic = false;
    run_frames(1);
    EXPECT_LT(height_of("ball"), held);
}

TEST_F(RigidBodyTest, ImpulseAndVelocitySetByCodeMoveTheBody) {
    RigidBody& ball = add_falling_ball("ball", {0, 5, 0});
    ball.use_gravity = false;
    // The mass must be set before the impulse, because add_impulse() changes the velocity at once:
    // 4 / 2 gives 2 m/s before a frame has run.
    ball.mass = 2;
    ball.add_impulse({4, 0, 0});
    EXPECT_EQ(ball.linear_velocity, glm::vec3(2, 0, 0));

    run_frames(frames_per_second);
    EXPECT_NEAR(ball.object().transform().position().x, 2.0f, 1e-3);

    // Replaces the velocity outright. The body keeps x = 2 from the first second and moves 1 along
    // -z in the next.
    ball.linear_velocity = {0, 0, -1};
    run_frames(frames_per_second);
    EXPECT_NEAR(glm::distance(ball.object().transform().position(), glm::vec3(2, 5, -1)), 0.0f,
                1e-3);
}

TEST_F(RigidBodyTest, MoveToTakesTheBodyThereThroughTheSimulationAndWallsStopIt) {
    RigidBody& ball = add_falling_ball("ball", {0, 5, 0});
    ball.use_gravity = false;
    world.run_frame();
    // The target is reached within the one frame that follows the call.
    ball.move_to({0.5f, 5, 0});
    world.run_frame();
    EXPECT_NEAR(ball.object().transform().position().x, 0.5f, 1e-3);

    // A drag of 6 m/s into a wall whose face is at x = 1.5.
    add_box("wall", {2, 5, 0}, {1, 4, 4});
    // The target runs on to x = 6.5, well behind the wall, while the ball of radius 0.5 can bring
    // its centre no further than x = 1.0. The limit of 1.05 leaves 0.05 for contact softness.
    float wanted = 0.5f;
    for (int frame = 0; frame < 60; ++frame) {
        wanted += 0.1f;
        ball.move_to({wanted, 5, 0});
        world.run_frame();
    }
    EXPECT_LT(ball.object().transform().position().x, 1.05f) << "a move, not a teleport";

    // With time stopped no speed could reach the target, so move_to() must leave the velocity at
    // zero. It is cleared first so that nothing left from the drag is mistaken for the result.
    world.clock().set_time_scale(0.0f);
    ball.linear_velocity = glm::vec3(0.0f);
    ball.move_to({-3, 5, 0});
    EXPECT_EQ(ball.linear_velocity, glm::vec3(0.0f));
}

TEST_F(RigidBodyTest, AFrozenRotationLetsContactsMoveButNotTurnTheBody) {
    add_ground();
    SceneObject& crate = add_box("crate", {0, 3, 0}, {1, 1, 1});
    RigidBody& body = crate.add<RigidBody>();
    body.freeze_rotation = true;
    // The tilt is written to the transform directly: freeze_rotation holds off turning by
    // contacts, not by code.
    crate.transform().set_rotation(glm::angleAxis(glm::radians(30.0f), glm::vec3(0, 0, 1)));
    const glm::quat tipped = crate.transform().rotation();
    run_frames(2 * frames_per_second);
    EXPECT_LT(crate.transform().position().y, 2.0f);
    // The dot product of two unit quaternions is the cosine of half the angle between them, so 1
    // means that the crate has not turned.
    EXPECT_NEAR(glm::dot(crate.transform().rotation(), tipped), 1.0f, 1e-4);

    // Freed, the tipped crate falls flat on the ground.
    body.freeze_rotation = false;
    run_frames(2 * frames_per_second);
    // A dot product of 0.999 is a turn of about 5 degrees. Falling flat from a 30 degree tilt
    // turns the crate by 30 degrees, which gives about 0.966.
    EXPECT_LT(glm::dot(crate.transform().rotation(), tipped), 0.999f);
}

TEST_F(RigidBodyTest, KinematicBodyFollowsCodeAndPushesADynamicOne) {
    add_ground();
    // Its bottom stands at y = 0.5, level with the ground's top, so it slides along the ground
    // without cutting into it.
    SceneObject& pusher = add_box("pusher", {-3, 1.5f, 0}, {1, 2, 2});
    pusher.add<RigidBody>().kinematic = true;
    add_box("crate", {0, 1.0f, 0}, {1, 1, 1}).add<RigidBody>();

    for (int frame = 0; frame < frames_per_second; ++frame) {
        // Moves 4 / 60 a frame. The faces meet when the pusher's centre is at x = -1, at frame 30,
        // and the remaining frames push the crate along.
        pusher.transform().set_position({-3 + 4.0f * frame / frames_per_second, 1.5f, 0});
        world.run_frame();
    }
    EXPECT_GT(world.find_object("crate")->transform().position().x, 0.4f);
    // The last frame index is 59, so the pusher ends at about 0.933, exactly where code put it and
    // not held back by the crate.
    EXPECT_NEAR(pusher.transform().position().x, -3 + 4.0f * 59 / 60, 1e-4);
}

TEST_F(RigidBodyTest, BodyMovedByCodeContinuesFromThere) {
    RigidBody& ball = add_falling_ball("ball", {0, 50, 0});
    run_frames(10);
    // The written pose must win over the one the simulation holds; otherwise the ball would go
    // back to x = 0 near y = 49.8. By now it falls at about 1.8 m/s, so the next frame takes it
    // down by about 0.03.
    ball.object().transform().set_position({7, 20, 0});
    run_frames(1);
    EXPECT_NEAR(ball.object().transform().position().x, 7.0f, 1e-4);
    EXPECT_LT(height_of("ball"), 20.0f);
    EXPECT_GT(height_of("ball"), 19.0f);
}

TEST_F(RigidBodyTest, RayHitsTheColliderOfABodyThatWasHit) {
    SceneObject& dummy = scene.create_object("dummy");
    dummy.transform().set_position({0, 5, 0});
    dummy.add<SphereCollider>().radius = 0.5f;
    auto& legs = dummy.add<BoxCollider>();
    legs.size = {1, 1, 1};
    // Puts the box around y = 3, out of reach of the sphere, which spans 4.5 to 5.5. The ray at y
    // = 3 can thus meet just one of the body's two colliders.
    legs.centre = {0, -2, 0};
    RigidBody& body = dummy.add<RigidBody>();
    // Without gravity the frame that follows leaves the body where the ray expects it.
    body.use_gravity = false;
    world.run_frame();

    const auto hit = space().ray_cast({0, 3, 10}, {0, 0, -1}, 50);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, &legs);
    EXPECT_EQ(hit->object, &dummy);
    // The ray starts at z = 10 and the box's near face is at z = 0.5.
    EXPECT_NEAR(hit->distance, 9.5f, 1e-3);
}

// Queries look the bodies up in trees of their own, which must follow what the simulation moves.
TEST_F(RigidBodyTest, QueriesMeetAFallingBodyWhereItNowIs) {
    add_falling_ball("ball", {0, 50, 0});
    ASSERT_EQ(name_of(space().ray_cast({0, 50, 10}, {0, 0, -1}, 50)), "ball");
    // Two seconds of falling take the ball down by about 19.8, far from where the first ray met
    // it.
    run_frames(2 * frames_per_second);
    const float now = height_of("ball");
    ASSERT_LT(now, 40.0f);

    EXPECT_FALSE(space().ray_cast({0, 50, 10}, {0, 0, -1}, 50));
    EXPECT_EQ(name_of(space().ray_cast({0, now, 10}, {0, 0, -1}, 50)), "ball");
    EXPECT_EQ(name_of(space().sphere_sweep({0, now, 10}, {0, now, -10}, 0.2f)), "ball");
}

// However long a body lay still, it falls when what held it up goes, moves or changes.
struct GroundChange {
    std::string name;
    std::function<void(SceneObject& ground)> take_away;
};

class GroundTakenAwayTest : public PhysicsTableTest<GroundChange> {};

TEST_P(GroundTakenAwayTest, RestingBodyFalls) {
    SceneObject& ground = add_box("ground", {0, 0, 0}, {40, 1, 40});
    RigidBody& ball = add_ball("ball", {0, 1.5f, 0}, 0.5f).add<RigidBody>();
    run_frames(4 * frames_per_second);
    ASSERT_NEAR(ball.object().transform().position().y, resting_height, 0.05f);
    // The ball must really be asleep before the change, or the test would not show that the change
    // wakes it.
    ASSERT_TRUE(ball.is_at_rest());

    GetParam().take_away(ground);
    // Half a second of free fall is about 1.27, more than twice the drop asked for, and too short
    // to land on the ground lowered to y = -3.
    run_frames(frames_per_second / 2);
    EXPECT_LT(ball.object().transform().position().y, resting_height - 0.5f);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, GroundTakenAwayTest,
    ::testing::Values(GroundChange{"destroyed", [](SceneObject& ground) { ground.destroy(); }},
                      GroundChange{"switched_off",
                                   [](SceneObject& ground) { ground.set_active(false); }},
                      GroundChange{"moved_aside",
                                   [](SceneObject& ground) {
                                       ground.transform().set_position({100, 0, 0});
                                   }},
                      GroundChange{"lowered",
                                   [](SceneObject& ground) {
                                       ground.transform().set_position({0, -3, 0});
                                   }},
                      GroundChange{"shrunk_away",
                                   [](SceneObject& ground) {
                                       // The ground's transform stays as it is; a change in the
                                       // collider's own fields must be enough to wake the ball.
                                       // The new box covers x from 9.5 to 10.5, away from under
                                       // the ball.
                                       ground.get<BoxCollider>()->size = {1, 1, 1};
                                       ground.get<BoxCollider>()->centre = {10, 0, 0};
                                   }}),
    [](const auto& change) { return change.param.name; });

// A body at rest sleeps, and the simulation leaves it alone, while the changes around it stay out
// of its reach. One rolling too slowly to stay awake sleeps too, though the collider on a child it
// carries along moves with it and its turning under a turned parent makes its scale wobble in the
// last bits. A change that reaches a body (here a trigger that pushes nothing) keeps it awake.
TEST_F(RigidBodyTest, RestingBodySleepsUnlessAChangeReachesIt) {
    add_ground();
    RigidBody& alone = add_falling_ball("alone", {-10, 1.5f, 0});
    SceneObject& turned = scene.create_object("turned");
    turned.transform().set_rotation(glm::angleAxis(glm::radians(37.0f), glm::vec3(0, 1, 0)));
    SceneObject& rolling = turned.add_child("rolling");
    rolling.transform().set_position({0, 1.5f, 0});
    rolling.add<SphereCollider>().radius = 0.5f;
    RigidBody& carrier = rolling.add<RigidBody>();
    SceneObject& carried = carrier.object().add_child("carried");
    carried.transform().set_local_position({0, 0.8f, 0});
    carried.add<SphereCollider>().radius = 0.2f;
    // A slow push along x starts the roll, which has to die down to sleep within the six seconds.
    carrier.linear_velocity = {0.3f, 0, 0};
    RigidBody& touched = add_falling_ball("touched", {10, 1.5f, 0});
    // Stays clear of the ground and 15 away from the nearest ball, so its movement must not
    // disturb any sleeper.
    SceneObject& far_mover = add_box("far", {-10, 2, 15}, {1, 1, 1});
    SceneObject& near_mover = add_box("near", {10, 1, 0}, {2, 2, 2});
    // The trigger encloses the ball resting at y = 1, so its movement reaches that ball without
    // blocking it.
    near_mover.get<BoxCollider>()->is_trigger = true;

    for (int frame = 0; frame < 6 * frames_per_second; ++frame) {
        // Alternates between 0 and 0.01, so both boxes change place on each frame without drifting
        // off.
        const float sway = 0.01f * static_cast<float>(frame % 2);
        far_mover.transform().set_position({-10 + sway, 2, 15});
        near_mover.transform().set_position({10 + sway, 1, 0});
        run_frames(1);
    }
    EXPECT_TRUE(alone.is_at_rest());
    EXPECT_TRUE(carrier.is_at_rest());
    EXPECT_FALSE(touched.is_at_rest());
    // Awake does not mean moved: the ball must still stand at its resting height.
    EXPECT_NEAR(touched.object().transform().position().y, resting_height, 0.05f);
}

TEST_F(RigidBodyTest, DeactivatedBodyStopsAndResumes) {
    RigidBody& ball = add_falling_ball("ball", {0, 50, 0});
    run_frames(10);
    ball.object().set_active(false);
    const float held = height_of("ball");
    run_frames(10);
    EXPECT_EQ(height_of("ball"), held);
    // An inactive body leaves the queries too, not just the simulation.
    EXPECT_FALSE(space().ray_cast({0, held, 10}, {0, 0, -1}, 50));

    ball.object().set_active(true);
    run_frames(1);
    EXPECT_LT(height_of("ball"), held);
}

// Destroys its target during its own frame, before or after the bodies have stepped.
class Wrecker : public Component {
public:
    explicit Wrecker(SceneObject& target) : target_(&target) {}
    void frame() override {
        // The Ref reads as empty once its target is gone, so later frames return here and keep the
        // result of the first ray cast.
        if (!target_) return;
        target_->destroy();
        // Cast straight after destroy() in the same frame, through the place where the target was;
        // the target must not be found even before the clean-up phase.
        hit_after = world().service<PhysicsSpace>().ray_cast({0, 5, 10}, {0, 0, -1}, 50);
    }
    std::optional<RayHit> hit_after;

private:
    Ref<SceneObject> target_;
};

TEST_F(RigidBodyTest, BodiesDestroyedMidFrameAreGoneAtOnce) {
    // The order of creation decides which object comes first in the scene, so both orders are
    // tried.
    for (const bool wrecker_first : {true, false}) {
        SceneObject* wrecker_object = wrecker_first ? &scene.create_object("wrecker") : nullptr;
        RigidBody& victim = add_falling_ball("victim", {0, 5, 0});
        // Stands 3 to the side, out of the ray's way, and shows that the remaining body is still
        // simulated.
        add_falling_ball("survivor", {3, 5, 0});
        if (!wrecker_object) wrecker_object = &scene.create_object("wrecker");
        Wrecker& wrecker = wrecker_object->add<Wrecker>(victim.object());

        run_frames(3);
        EXPECT_FALSE(wrecker.hit_after);
        EXPECT_LT(height_of("survivor"), 5.0f);
        wrecker_object->destroy();
        world.find_object("survivor")->destroy();
        // Lets the clean-up phase run, so the next pass finds its own "survivor" by name and not
        // this one.
        world.run_frame();
    }
}

TEST(RigidBodyWorldTest, WorldClosesWithBodiesAndCollidersStillInTheSpace) {
    auto world = std::make_unique<World>();
    Scene& scene = world->create_scene("s");
    SceneObject& ground = scene.create_object("ground");
    ground.add<BoxCollider>().size = {10, 1, 10};
    SceneObject& ball = scene.create_object("ball");
    ball.transform().set_position({0, 3, 0});
    ball.add<SphereCollider>();
    ball.add<RigidBody>();
    // The world has to release bodies held in different ways: one in the scene's ordinary care,
    // one kept across loads and one that is inactive.
    ball.keep_across_loads();
    SceneObject& sleeper = scene.create_object("sleeper");
    sleeper.set_active(false);
    sleeper.add<RigidBody>();
    // One frame and a ray cast confirm that the bodies are in the space before the world closes.
    world->run_frame();
    EXPECT_TRUE(world->service<PhysicsSpace>().ray_cast({0, 3, 10}, {0, 0, -1}, 50));
    // The test passes if this destruction runs through; scene and the object references dangle
    // afterwards.
    world.reset();
}

}  // namespace
}  // namespace engine::physics_test
