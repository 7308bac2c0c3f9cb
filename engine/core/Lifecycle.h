#pragma once

namespace engine {

class Component;
class SceneObject;

// The one place that calls the lifecycle steps, so their order holds everywhere: created once,
// activated on every wake, deactivated on every sleep and before destroyed.
class Lifecycle {
public:
    static void wake(Component& component);
    static void sleep(Component& component);
    static void finish(Component& component);

    // Every component of the active part of the tree, in tree order.
    static void wake_tree(SceneObject& root);
    static void sleep_tree(SceneObject& root);
    // The whole tree, active or not; marks every object and component gone.
    static void finish_tree(SceneObject& root);
};

}  // namespace engine
