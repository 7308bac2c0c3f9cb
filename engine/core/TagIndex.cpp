/*
 * Groups objects by tag in unordered lists of plain pointers, with each object storing its slot in
 * its list. add() appends and remove() fills the gap, so the look-ups establish tree order
 * themselves through comes_before(). An object has to leave under the same tag it was added with,
 * since remove() finds the list by the current tag.
 */
#include "engine/core/TagIndex.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/TreeOrder.h"

namespace engine {

// An object keeps its place in its tag's list, so that leaving it costs no search.
void TagIndex::add(SceneObject& object) {
    auto found = by_tag_.find(std::string_view(object.tag()));
    if (found == by_tag_.end())
        found = by_tag_.emplace(object.tag(), std::vector<SceneObject*>{}).first;
    object.tag_slot_ = found->second.size();
    found->second.push_back(&object);
}

void TagIndex::remove(SceneObject& object) {
    auto found = by_tag_.find(std::string_view(object.tag()));
    if (found == by_tag_.end()) return;
    std::vector<SceneObject*>& holders = found->second;
    SceneObject* last = holders.back();
    // The last holder fills the gap: removing A from [A, B, C] gives [C, B], and C's slot becomes
    // 0. If the object is itself last, only the pop has an effect.
    holders[object.tag_slot_] = last;
    last->tag_slot_ = object.tag_slot_;
    holders.pop_back();
}

// Null means the tag was never added; a tag whose holders have all left still gives an empty list.
const std::vector<SceneObject*>* TagIndex::holders_of(std::string_view tag) const {
    const auto found = by_tag_.find(tag);
    return found == by_tag_.end() ? nullptr : &found->second;
}

std::vector<SceneObject*> TagIndex::active_with(std::string_view tag) const {
    std::vector<SceneObject*> active;
    if (const auto* holders = holders_of(tag)) {
        for (SceneObject* object : *holders) {
            if (object->active_in_hierarchy()) active.push_back(object);
        }
    }
    std::sort(active.begin(), active.end(),
              [](const SceneObject* a, const SceneObject* b) { return comes_before(*a, *b); });
    return active;
}

SceneObject* TagIndex::first_active_with(std::string_view tag) const {
    SceneObject* first = nullptr;
    if (const auto* holders = holders_of(tag)) {
        for (SceneObject* object : *holders) {
            if (object->active_in_hierarchy() && (!first || comes_before(*object, *first))) {
                first = object;
            }
        }
    }
    return first;
}

}  // namespace engine
