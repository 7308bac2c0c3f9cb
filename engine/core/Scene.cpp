/*
 * Owns a scene's root objects and resolves slash-separated paths from them. detach_root hands a
 * root's ownership out without destroying it, and adopt_root takes one in at the end of the list.
 * Neither touches the object's own scene pointer or order stamp, which the caller must keep in
 * step.
 */
#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/World.h"

namespace engine {

Scene::Scene(World& world, std::string name, int build_index)
    : world_(world),
      name_(std::move(name)),
      build_index_(build_index),
      order_(world.next_order()) {}

Scene::~Scene() = default;

SceneObject& Scene::create_object(std::string name) {
    roots_.push_back(std::make_unique<SceneObject>(world_, *this, std::move(name), nullptr));
    return *roots_.back();
}

std::vector<SceneObject*> Scene::roots() const {
    std::vector<SceneObject*> live;
    for (const auto& root : roots_) {
        if (!root->is_gone()) live.push_back(root.get());
    }
    return live;
}

SceneObject* Scene::find(std::string_view path) const {
    const auto slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    for (SceneObject* root : roots()) {
        if (root->name() != first) continue;
        if (slash == std::string_view::npos) return root;
        // Roots may share a name, so a failed path goes on to the next: with two roots "a", "a/b"
        // is found under the second if only that one has "b".
        if (SceneObject* found = root->find_child(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

std::unique_ptr<SceneObject> Scene::detach_root(SceneObject& root) {
    auto it = std::find_if(roots_.begin(), roots_.end(),
                           [&](const auto& owned) { return owned.get() == &root; });
    if (it == roots_.end()) return nullptr;
    std::unique_ptr<SceneObject> owned = std::move(*it);
    roots_.erase(it);
    return owned;
}

void Scene::adopt_root(std::unique_ptr<SceneObject> root) {
    roots_.push_back(std::move(root));
}

}  // namespace engine
