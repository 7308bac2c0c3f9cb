#include "engine/core/FrameList.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/TreeOrder.h"

namespace engine {

namespace {
bool in_tree_order(const Component* a, const Component* b) {
    return comes_before(*a, *b);
}
}  // namespace

// Entries of sleepers stay where they were until the next tidy-up, so they still mark a place in
// tree order and a component that wakes again before then finds its entry waiting. A quiet
// component that wakes again comes back until its next frame finds it quiet.
void FrameList::add(Component& component) {
    if (!component.has_started()) unstarted_ = true;
    if (component.listed_) return;
    component.listed_ = true;
    if (needs_sort_ || entries_.empty() || comes_before(*entries_.back(), component)) {
        entries_.push_back(&component);
        return;
    }
    entries_.insert(std::upper_bound(entries_.begin(), entries_.end(), &component, in_tree_order),
                    &component);
}

void FrameList::remove(const Component& component) {
    if (component.listed_) has_leavers_ = true;
}

const std::vector<Component*>& FrameList::in_order() {
    drop_leavers();
    if (needs_sort_) {
        std::sort(entries_.begin(), entries_.end(), in_tree_order);
        needs_sort_ = false;
    }
    return entries_;
}

void FrameList::drop_leavers() {
    if (!has_leavers_) return;
    std::erase_if(entries_, [](Component* component) {
        if (component->is_awake() && !component->is_quiet()) return false;
        component->listed_ = false;
        return true;
    });
    has_leavers_ = false;
}

}  // namespace engine
