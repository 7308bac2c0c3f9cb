#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Message.h"
#include "engine/core/ObjectWatcher.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/Value.h"

namespace engine {

class Scene;
class World;

enum class Search { active_only, include_inactive };

// A node of a scene: a name, a tag, a layer, an active flag of its own, a parent, children, a
// transform and the components that give it behaviour.
class SceneObject : public Tracked {
public:
    SceneObject(World& world, Scene& scene, std::string name, SceneObject* parent);
    ~SceneObject();

    const std::string& name() const { return name_; }
    void set_name(std::string name);
    const std::string& tag() const { return tag_; }
    void set_tag(std::string_view tag);
    int layer() const { return layer_; }
    void set_layer(int layer);

    // The one part of the engine that mirrors this object, told of its changes; nullptr for none.
    void set_watcher(ObjectWatcher* watcher);

    bool active_self() const { return active_; }
    bool active_in_hierarchy() const;
    // Takes effect at once: components of every object whose hierarchy state changes are told.
    void set_active(bool active);

    SceneObject* parent() const { return parent_; }
    std::vector<SceneObject*> children() const;
    SceneObject& add_child(std::string name);
    // Moves this object under another parent (or to the scene's roots), keeping its local pose.
    void set_parent(SceneObject* parent);
    // A child by name, or a path of names separated by "/".
    SceneObject* find_child(std::string_view path) const;

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    template <class T, class... Args>
    T& add(Args&&... args);
    template <class T>
    T* get() const;
    template <class T>
    std::vector<T*> get_all() const;
    // This object's and its descendants' components of type T, in tree order.
    template <class T>
    std::vector<T*> get_in_tree(Search search = Search::active_only) const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Gone at once for every look-up; released at the end of the frame.
    void destroy();
    // Moves this object (with its root) to the scene that survives scene loads.
    void keep_across_loads();

    // Calls every operation named `message` on this object's components, at once, in order.
    // Components send declared messages with Component::send; this is the engine's own way.
    void send_message(std::string_view message, const Value& argument = {},
                      Delivery delivery = Delivery::optional);

    Scene& scene() const { return *scene_; }
    World& world() const { return world_; }
    // "preloading/loading_panel/bar"
    std::string path() const;

private:
    friend class Scene;
    friend class World;
    friend class Lifecycle;
    friend class Transform;
    friend bool comes_before(const SceneObject& a, const SceneObject& b);

    Component& attach(std::unique_ptr<Component> component);
    std::unique_ptr<SceneObject> detach_child(SceneObject& child);
    void move_to_scene(Scene& scene);
    // After joining the end of another parent's children or another scene's roots.
    void placed_anew();
    // Tells the watchers in this subtree; a subtree without any costs one look.
    void pose_changed();
    void count_watched_above(int change);

    World& world_;
    Scene* scene_;
    // Among its siblings, objects come in the order of this stamp: the order they joined.
    std::uint64_t order_;
    std::string name_;
    std::string tag_ = "Untagged";
    // Places in the world's indexes by name and by tag.
    std::size_t name_slot_ = 0;
    std::size_t tag_slot_ = 0;
    int layer_ = 0;
    bool active_ = true;
    SceneObject* parent_ = nullptr;
    std::vector<std::unique_ptr<SceneObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    ObjectWatcher* watcher_ = nullptr;
    // Objects with a watcher in this subtree, this one included.
    int watched_in_tree_ = 0;
    Transform transform_{*this};
};

template <class T, class... Args>
T& SceneObject::add(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    return static_cast<T&>(attach(std::move(component)));
}

template <class T>
T* SceneObject::get() const {
    for (const auto& component : components_) {
        if (component->is_gone()) continue;
        if (auto* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
}

template <class T>
std::vector<T*> SceneObject::get_all() const {
    std::vector<T*> matches;
    for (const auto& component : components_) {
        if (component->is_gone()) continue;
        if (auto* match = dynamic_cast<T*>(component.get())) matches.push_back(match);
    }
    return matches;
}

template <class T>
std::vector<T*> SceneObject::get_in_tree(Search search) const {
    std::vector<T*> matches;
    if (is_gone() || (search == Search::active_only && !active_in_hierarchy())) return matches;
    for (T* match : get_all<T>()) matches.push_back(match);
    for (const auto& child : children_) {
        for (T* match : child->get_in_tree<T>(search)) matches.push_back(match);
    }
    return matches;
}

template <class T>
T* Component::sibling() const {
    return object_->get<T>();
}

}  // namespace engine
