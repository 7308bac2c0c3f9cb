#include "engine/core/Lifecycle.h"

#include "engine/core/World.h"

namespace engine {

namespace {
// Callbacks may add, move or destroy objects, so each pass works on a copy of the child list and
// looks again before every step.
// The walk starts at the object whose state changed, whatever its own flag now says, and goes
// down through the children that are active on their own.
template <class Step>
void visit_active(SceneObject& object, const Step& step, bool is_start = true) {
    if (object.is_gone() || (!is_start && !object.active_self())) return;
    for (std::size_t i = 0; i < object.components().size(); ++i) {
        step(*object.components()[i]);
    }
    for (SceneObject* child : object.children()) visit_active(*child, step, false);
}
}  // namespace

void Lifecycle::wake(Component& component) {
    if (component.is_gone() || component.awake_) return;
    // An earlier step of the same pass may have put the object to sleep again.
    if (!component.object().active_in_hierarchy()) return;
    if (!component.created_) {
        component.created_ = true;
        component.created();
        // created() may have put the object to sleep, or switched it off and on, which woke it.
        if (component.is_gone() || component.awake_) return;
        if (!component.object().active_in_hierarchy()) return;
    }
    component.awake_ = true;
    component.world().frame_list_.add(component);
    component.activated();
}

void Lifecycle::sleep(Component& component) {
    if (!component.awake_) return;
    component.awake_ = false;
    component.world().frame_list_.remove(component);
    component.deactivated();
    component.world().sequences().stop_owned_by(component);
}

void Lifecycle::finish(Component& component) {
    if (component.is_gone()) return;
    sleep(component);
    if (component.created_) component.destroyed();
    component.world().sequences().stop_owned_by(component);
    component.world().delayed_calls().cancel_owned_by(component);
    component.mark_gone();
}

void Lifecycle::wake_tree(SceneObject& root) {
    visit_active(root, [](Component& c) { wake(c); });
}

void Lifecycle::sleep_tree(SceneObject& root) {
    visit_active(root, [](Component& c) { sleep(c); });
}

void Lifecycle::finish_tree(SceneObject& root) {
    if (root.is_gone()) return;
    for (std::size_t i = 0; i < root.components().size(); ++i) finish(*root.components()[i]);
    for (SceneObject* child : root.children()) finish_tree(*child);
    root.mark_gone();
}

}  // namespace engine
