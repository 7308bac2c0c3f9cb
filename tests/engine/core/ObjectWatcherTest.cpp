/*
 * Checks that an object's watcher hears of each change to its pose, whether made on the object or
 * further up its chain of parents, and of changes to its own layer. The NotingWatcher turns each
 * notice into a line, and take() hands the lines over and clears them, so every check sees what
 * came since the last one.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "tests/engine/core/CoreTestSupport.h"

namespace engine::core_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Notes every object it is told about, with what changed.
class NotingWatcher : public ObjectWatcher {
public:
    void pose_changed(SceneObject& object) override { told.push_back(object.name() + " moved"); }
    void layer_changed(SceneObject& object) override {
        told.push_back(object.name() + " relayered");
    }
    std::vector<std::string> take() { return std::exchange(told, {}); }
    std::vector<std::string> told;
};

// The physics reads an object's pose only when told it may have changed, so every kind of change
// along the chain must reach the watcher, and nothing else may.
class ObjectWatcherTest : public EngineTest {
protected:
    SceneObject& parent = scene.create_object("parent");
    SceneObject& child = parent.add_child("child");
    SceneObject& other = scene.create_object("other");
    NotingWatcher watcher;
};

TEST_F(ObjectWatcherTest, EveryChangeAlongTheChainTellsTheWatcher) {
    child.set_watcher(&watcher);
    // Run in this order, and the order matters: the fifth change hangs the child under other, and
    // only then does turning other in the sixth reach it.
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
        changes[i]();
        // Matches exactly one line, so a change that is told twice fails just like one that is
        // missed.
        EXPECT_THAT(watcher.take(), ElementsAre("child moved")) << "change " << i;
    }
    parent.transform().set_position({5, 5, 5});
    EXPECT_THAT(watcher.take(), IsEmpty()) << "a former parent moved";

    // The second call sets the layer the child already has, so just one notice is expected.
    child.set_layer(4);
    child.set_layer(4);
    EXPECT_THAT(watcher.take(), ElementsAre("child relayered"));
    // Unlike a pose, a layer is not passed down: the child hangs under other by now and still
    // hears nothing.
    other.set_layer(5);
    EXPECT_THAT(watcher.take(), IsEmpty()) << "each object has a layer of its own";
}

TEST_F(ObjectWatcherTest, OnlyWatchedObjectsAreToldAndStoppingEndsIt) {
    SceneObject& grandchild = child.add_child("grandchild");
    grandchild.set_watcher(&watcher);
    parent.set_watcher(&watcher);
    parent.transform().set_position({1, 0, 0});
    // The child between the two has no watcher, yet the move passes through it to the grandchild.
    // The parent is told first.
    EXPECT_THAT(watcher.take(), ElementsAre("parent moved", "grandchild moved"));

    grandchild.set_parent(&other);
    // Changing the parent is itself told as a move, so that notice is dropped before the next
    // check.
    watcher.take();
    parent.transform().set_position({2, 0, 0});
    EXPECT_THAT(watcher.take(), ElementsAre("parent moved"));
    other.transform().set_position({3, 0, 0});
    EXPECT_THAT(watcher.take(), ElementsAre("grandchild moved"));

    // A null watcher ends the notices; both objects are moved through their chains below to show
    // it.
    grandchild.set_watcher(nullptr);
    parent.set_watcher(nullptr);
    other.transform().set_position({4, 0, 0});
    parent.transform().set_position({4, 0, 0});
    EXPECT_THAT(watcher.take(), IsEmpty());
}

}  // namespace
}  // namespace engine::core_test
