#pragma once

#include <functional>
#include <string>

namespace engine {

class SceneObject;

// A reusable piece of scene content: instantiating it builds a fresh copy under a new root.
struct Template {
    std::string name;
    std::function<void(SceneObject& root)> build;
};

}  // namespace engine
