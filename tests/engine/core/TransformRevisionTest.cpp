#include <gtest/gtest.h>

#include <functional>

#include "engine/core/World.h"

namespace {

// Readers of world poses (the physics) skip objects whose chain has not changed since they last
// looked, so every kind of change must show in the newest revision.
TEST(TransformRevision, EveryChangeAlongTheChainShows) {
    engine::World world;
    engine::Scene& scene = world.create_scene("s");
    engine::SceneObject& parent = scene.create_object("parent");
    engine::SceneObject& child = parent.add_child("child");
    engine::SceneObject& other = scene.create_object("other");

    const std::function<void()> changes[] = {
        [&] {
            child.transform().set_local_position({1, 0, 0});
        },
        [&] { child.transform().set_rotation(glm::angleAxis(1.0f, glm::vec3(0, 1, 0))); },
        [&] {
            parent.transform().set_position({0, 2, 0});
        },
        [&] {
            parent.transform().set_local_scale({2, 2, 2});
        },
        [&] { child.set_parent(&other); },
        [&] { other.transform().set_local_rotation(glm::angleAxis(0.5f, glm::vec3(1, 0, 0))); },
    };
    for (std::size_t i = 0; i < std::size(changes); ++i) {
        const auto before = child.transform().newest_revision();
        changes[i]();
        EXPECT_GT(child.transform().newest_revision(), before) << "change " << i;
    }
    const auto settled = child.transform().newest_revision();
    parent.transform().set_position({5, 5, 5});
    EXPECT_EQ(child.transform().newest_revision(), settled) << "a former parent moved";
}

}  // namespace
