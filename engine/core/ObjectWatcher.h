#pragma once

namespace engine {

class SceneObject;

// A part of the engine that mirrors an object elsewhere (the physics keeps its colliders in a world
// of its own) and so must hear when it changes, instead of looking at every object it mirrors
// each time it is asked something.
class ObjectWatcher {
public:
    virtual ~ObjectWatcher() = default;
    // The object's pose in the world may have changed: its own transform, an ancestor's, or its
    // parent did.
    virtual void pose_changed(SceneObject& object) = 0;
    virtual void layer_changed(SceneObject& object) = 0;
};

}  // namespace engine
