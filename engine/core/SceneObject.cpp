/*
 * Runs the tree of scene objects: names, activation, parenting, components and destruction. A
 * parent owns its children and a scene owns its roots, so a move detaches the owning pointer,
 * corrects parent and scene, then hands it to the new owner. The world's name and tag indexes are
 * kept in step with each change of those words. Waking and sleeping are left to Lifecycle, called
 * when an object's activity in the hierarchy really switches.
 */
#include "engine/core/SceneObject.h"

#include <algorithm>

#include "engine/core/Lifecycle.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"

namespace engine {

SceneObject::SceneObject(World& world, Scene& scene, std::string name, SceneObject* parent)
    : world_(world),
      scene_(&scene),
      order_(world.next_order()),
      name_(std::move(name)),
      parent_(parent) {
    world_.names_.add(*this);
    world_.tags_.add(*this);
}

SceneObject::~SceneObject() {
    // The indexes hold plain pointers and find the list by the current name or tag, so the object
    // leaves them while both strings still exist.
    world_.names_.remove(*this);
    world_.tags_.remove(*this);
}

void SceneObject::set_name(std::string name) {
    if (name == name_) return;
    world_.names_.remove(*this);
    name_ = std::move(name);
    world_.names_.add(*this);
}

void SceneObject::set_tag(std::string_view tag) {
    if (tag == tag_) return;
    world_.tags_.remove(*this);
    tag_ = std::string(tag);
    world_.tags_.add(*this);
}

void SceneObject::set_layer(int layer) {
    if (layer == layer_) return;
    layer_ = layer;
    if (watcher_) watcher_->layer_changed(*this);
}

void SceneObject::set_watcher(ObjectWatcher* watcher) {
    const bool was_watched = watcher_ != nullptr;
    watcher_ = watcher;
    // Swapping one watcher for another, or null for null, leaves the count of watched objects as
    // it was.
    if (was_watched == (watcher != nullptr)) return;
    const int change = watcher ? 1 : -1;
    watched_in_tree_ += change;
    count_watched_above(change);
}

void SceneObject::count_watched_above(int change) {
    for (SceneObject* above = parent_; above; above = above->parent_) {
        above->watched_in_tree_ += change;
    }
}

void SceneObject::pose_changed() {
    if (watched_in_tree_ == 0) return;
    if (watcher_) watcher_->pose_changed(*this);
    for (const auto& child : children_) child->pose_changed();
}

void SceneObject::placed_anew() {
    order_ = world_.next_order();
    world_.frame_list_.order_changed();
    world_.components_.order_changed();
}

bool SceneObject::active_in_hierarchy() const {
    for (const SceneObject* object = this; object; object = object->parent_) {
        if (!object->active_) return false;
    }
    return !is_gone();
}

void SceneObject::set_active(bool active) {
    if (active_ == active || is_gone()) return;
    const bool was_active = active_in_hierarchy();
    active_ = active;
    // Under an inactive parent the flag changes but the hierarchy state does not, so nothing is
    // woken or put to sleep. While the world is building, only the flag is recorded.
    if (was_active == active_in_hierarchy() || world_.is_building()) return;
    if (active) {
        Lifecycle::wake_tree(*this);
    } else {
        Lifecycle::sleep_tree(*this);
    }
}

std::vector<SceneObject*> SceneObject::children() const {
    std::vector<SceneObject*> live;
    live.reserve(children_.size());
    for (const auto& child : children_) {
        if (!child->is_gone()) live.push_back(child.get());
    }
    return live;
}

SceneObject& SceneObject::add_child(std::string name) {
    children_.push_back(std::make_unique<SceneObject>(world_, *scene_, std::move(name), this));
    SceneObject& child = *children_.back();
    // Released with its destroyed parent, so it must read as gone from the start.
    if (is_gone()) Lifecycle::finish_tree(child);
    return child;
}

std::unique_ptr<SceneObject> SceneObject::detach_child(SceneObject& child) {
    auto it = std::find_if(children_.begin(), children_.end(),
                           [&](const auto& owned) { return owned.get() == &child; });
    if (it == children_.end()) return nullptr;
    std::unique_ptr<SceneObject> owned = std::move(*it);
    children_.erase(it);
    return owned;
}

void SceneObject::set_parent(SceneObject* parent) {
    if (parent == parent_ || parent == this || is_gone()) return;
    // A destroyed parent would take this object's memory along at the end of the frame.
    if (parent && parent->is_gone()) return;
    // Walks up from the new parent: meeting this object there means the parent is its descendant,
    // and the move would make a cycle that owns itself.
    for (SceneObject* above = parent; above; above = above->parent_) {
        if (above == this) return;
    }
    const bool was_active = active_in_hierarchy();
    std::unique_ptr<SceneObject> owned =
        parent_ ? parent_->detach_child(*this) : scene_->detach_root(*this);
    if (!owned) return;
    // With 2 watched objects in this subtree, the old ancestors lose 2 and the new ones gain 2.
    // Both walks follow parent_, so it has to change between them.
    count_watched_above(-watched_in_tree_);
    parent_ = parent;
    count_watched_above(watched_in_tree_);
    if (parent) {
        // The whole subtree changes scene with its top. With a null parent the object becomes a
        // root of the scene it is already in.
        if (parent->scene_ != scene_) move_to_scene(*parent->scene_);
        parent->children_.push_back(std::move(owned));
    } else {
        scene_->adopt_root(std::move(owned));
    }
    placed_anew();
    // The local pose now sits in another frame.
    transform_.touch();
    if (world_.is_building() || was_active == active_in_hierarchy()) return;
    if (was_active) {
        // Asleep now because of the new parent: put the subtree to sleep as it was.
        Lifecycle::sleep_tree(*this);
    } else {
        Lifecycle::wake_tree(*this);
    }
}

void SceneObject::move_to_scene(Scene& scene) {
    scene_ = &scene;
    for (auto& child : children_) child->move_to_scene(scene);
}

SceneObject* SceneObject::find_child(std::string_view path) const {
    const auto slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    for (SceneObject* child : children()) {
        if (child->name() != first) continue;
        if (slash == std::string_view::npos) return child;
        if (SceneObject* found = child->find_child(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

// Takes ownership and registers the component, then brings it in line with its object: finished if
// the object is gone, woken if the object is active and the world is not building, otherwise left
// unwoken. object_ and order_ are set before the world and Lifecycle see it.
Component& SceneObject::attach(std::unique_ptr<Component> component) {
    component->object_ = this;
    component->order_ = world_.next_order();
    components_.push_back(std::move(component));
    Component& added = *components_.back();
    world_.components_.added(added);
    if (is_gone()) {
        Lifecycle::finish(added);
    } else if (!world_.is_building() && active_in_hierarchy()) {
        Lifecycle::wake(added);
    }
    return added;
}

void SceneObject::destroy() {
    if (is_gone()) return;
    // Finishing comes first so the subtree reads as gone at once, while its memory stays until the
    // queued release and code still running inside it remains valid.
    Lifecycle::finish_tree(*this);
    world_.queue_release(*this);
}

void SceneObject::keep_across_loads() {
    if (is_gone()) return;
    SceneObject* root = this;
    while (root->parent_) root = root->parent_;
    Scene& survivors = world_.survivors();
    // Already surviving: moving it again would only give it a new stamp and so a new place among
    // the roots.
    if (root->scene_ == &survivors) return;
    std::unique_ptr<SceneObject> owned = root->scene_->detach_root(*root);
    if (!owned) return;
    root->move_to_scene(survivors);
    survivors.adopt_root(std::move(owned));
    root->placed_anew();
}

void SceneObject::send_message(std::string_view message, const Value& argument, Delivery delivery) {
    bool received = false;
    if (active_in_hierarchy()) {
        // Indexed, with the size read again each round, because an operation may attach components
        // and reallocate the vector; those added meanwhile are offered the message too.
        for (std::size_t i = 0; i < components_.size(); ++i) {
            Component& component = *components_[i];
            if (component.is_gone()) continue;
            const OperationInfo* operation = component.type().find_operation(message);
            if (!operation) continue;
            // A matching operation counts as received even when its call fails; that failure is
            // logged separately.
            received = true;
            CallResult result = operation->call(component, argument);
            if (!result.ok)
                world_.log().error("message \"" + std::string(message) + "\" to " + name_ + ": " +
                                   result.error);
        }
    }
    if (!received && delivery == Delivery::receiver_required) {
        world_.log().error("message \"" + std::string(message) + "\" has no receiver on " + name_);
    }
}

std::string SceneObject::path() const {
    return parent_ ? parent_->path() + "/" + name_ : name_;
}

}  // namespace engine
