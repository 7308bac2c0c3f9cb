/*
 * Checks how a pointer on a 1280 by 720 canvas becomes a point or a ray in the world, first for an
 * unmoved camera and then for one moved and turned.
 */
#include "engine/scenes/CameraRays.h"

#include <cmath>

#include <gtest/gtest.h>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/World.h"
#include "engine/scenes/Camera.h"

namespace engine {
namespace {

void expect_near(const glm::vec3& actual, const glm::vec3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4);
    EXPECT_NEAR(actual.y, expected.y, 1e-4);
    EXPECT_NEAR(actual.z, expected.z, 1e-4);
}

// Member order matters: the references below are made from world, so it must be declared first.
// GoogleTest builds a new fixture, and so a new world, for each test.
struct CameraRaysTest : ::testing::Test {
    World world;
    SceneObject& eye = world.create_scene("s").create_object("camera");
    Camera& camera = eye.add<Camera>();
};

TEST_F(CameraRaysTest, TheCanvasMapsOntoTheViewAtADepth) {
    camera.field_of_view = 90.0f;
    // With a 90 degree view the top edge is as high as the depth; the sides are 16:9 wider.
    const float depth = 4.0f;
    expect_near(pointer_to_world(camera, {640, 360}, depth), {0, 0, -4});
    // Canvas y grows upwards, so 720 is the top edge: 4 * tan(45°) = 4. The side below lies at 4 *
    // 16 / 9, about 7.11.
    expect_near(pointer_to_world(camera, {640, 720}, depth), {0, 4, -4});
    expect_near(pointer_to_world(camera, {0, 0}, depth), {-4 * 16.0f / 9.0f, -4, -4});
    // At depth zero the whole canvas shrinks to the camera's own position.
    expect_near(pointer_to_world(camera, {960, 360}, 0.0f), {0, 0, 0});
}

TEST_F(CameraRaysTest, ItFollowsTheCamerasPlaceAndTurn) {
    eye.transform().set_position({1, 2, 3});
    eye.transform().set_rotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
    // Turned a quarter left, it looks along -X.
    expect_near(pointer_to_world(camera, {640, 360}, 2.0f), {-1, 2, 3});
    const Ray ray = pointer_ray(camera, {640, 360});
    expect_near(ray.origin, {1, 2, 3});
    expect_near(ray.direction, {-1, 0, 0});
    const Ray corner = pointer_ray(camera, {1280, 720});
    // A corner lies farther out than the centre, so its direction has length 1 only if it is
    // normalised.
    EXPECT_NEAR(glm::length(corner.direction), 1.0f, 1e-5);
    EXPECT_GT(corner.direction.y, 0.0f);
}

}  // namespace
}  // namespace engine
