#pragma once

#include <utility>
#include <vector>

namespace engine {

class Component;

// The components that take part in frames: every awake component, in tree order, but those found
// quiet. It follows the components as they wake and sleep and the objects as they move, instead
// of walking the tree every frame.
class FrameList {
public:
    // When the component has woken.
    void add(Component& component);
    // When the component has gone to sleep or was found quiet; its entry goes at the next tidy-up.
    void remove(const Component& component);
    // When an object moved to another place in the tree.
    void order_changed() { needs_sort_ = true; }

    // Awake components in tree order.
    const std::vector<Component*>& in_order();
    // Whether a component that has not started yet woke since the last time this was asked.
    bool take_unstarted() { return std::exchange(unstarted_, false); }
    // Before the memory of destroyed components is released.
    void drop_leavers();

private:
    std::vector<Component*> entries_;
    bool needs_sort_ = false;
    bool has_leavers_ = false;
    bool unstarted_ = false;
};

}  // namespace engine
