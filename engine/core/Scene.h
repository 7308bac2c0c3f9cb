#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/SceneObject.h"

namespace engine {

class World;

// The objects of one loaded scene, as a forest of roots in tree order.
class Scene {
public:
    Scene(World& world, std::string name, int build_index);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    // Position in the build list; -1 for scenes made outside it (tests, the survivors' scene).
    int build_index() const { return build_index_; }

    SceneObject& create_object(std::string name);
    std::vector<SceneObject*> roots() const;
    // An object by name or "/"-separated path from a root, live objects only.
    SceneObject* find(std::string_view path) const;

private:
    friend class SceneObject;
    friend class World;
    friend bool comes_before(const SceneObject& a, const SceneObject& b);

    std::unique_ptr<SceneObject> detach_root(SceneObject& root);
    void adopt_root(std::unique_ptr<SceneObject> root);

    World& world_;
    std::string name_;
    int build_index_;
    // Scenes come in the order they were made, the survivors' scene first.
    std::uint64_t order_;
    std::vector<std::unique_ptr<SceneObject>> roots_;
};

}  // namespace engine
