#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include <glm/glm.hpp>

#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsSpace.h"
#include "engine/physics/RigidBody.h"

namespace engine::physics_test {

// A world with one empty scene and helpers that place colliders in it.
class PhysicsFixture {
protected:
    SceneObject& add_box(const std::string& name, const glm::vec3& position, const glm::vec3& size,
                         int layer = 0) {
        SceneObject& object = placed(name, position, layer);
        object.add<BoxCollider>().size = size;
        return object;
    }

    SceneObject& add_ball(const std::string& name, const glm::vec3& position, float radius,
                          int layer = 0) {
        SceneObject& object = placed(name, position, layer);
        object.add<SphereCollider>().radius = radius;
        return object;
    }

    // A wall across the Z axis whose near face is the plane z = 0.5.
    SceneObject& add_wall(const std::string& name = "wall") {
        return add_box(name, {0, 0, 0}, {200, 200, 1});
    }

    PhysicsSpace& space() { return world.service<PhysicsSpace>(); }

    void run_frames(int count) {
        for (int i = 0; i < count; ++i) world.run_frame();
    }

    World world;
    Scene& scene = world.create_scene("s");

private:
    SceneObject& placed(const std::string& name, const glm::vec3& position, int layer) {
        SceneObject& object = scene.create_object(name);
        object.transform().set_position(position);
        object.set_layer(layer);
        return object;
    }
};

class PhysicsTest : public PhysicsFixture, public ::testing::Test {};

template <class Case>
class PhysicsTableTest : public PhysicsFixture, public ::testing::TestWithParam<Case> {};

// What a query met, readable in a failure message even when it met nothing.
inline std::string name_of(const std::optional<RayHit>& hit) {
    return hit ? hit->object->name() : "(nothing)";
}

inline float distance_of(const std::optional<RayHit>& hit) {
    return hit ? hit->distance : -1.0f;
}

// Names each case of a table after its `name` field.
struct CaseName {
    template <class Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& test) const {
        return test.param.name;
    }
};

}  // namespace engine::physics_test
