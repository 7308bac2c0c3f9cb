/*
 * Keeps, for each word, a list of the objects that carry it, and filters and sorts only when
 * asked. An object stores its own position in that list through slot_, which add sets and remove
 * corrects when another object takes over a place. Removal shuffles the lists, so tree order comes
 * from comes_before at look-up.
 */
#include "engine/core/ObjectIndex.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/TreeOrder.h"

namespace engine {

namespace {
bool seen_by(const SceneObject& object, Search search) {
    return search == Search::include_inactive ? !object.is_gone() : object.active_in_hierarchy();
}
}  // namespace

void ObjectIndex::add(SceneObject& object) {
    const std::string& word = (object.*word_)();
    auto found = by_word_.find(std::string_view(word));
    if (found == by_word_.end()) found = by_word_.emplace(word, std::vector<SceneObject*>{}).first;
    object.*slot_ = found->second.size();
    found->second.push_back(&object);
}

void ObjectIndex::remove(SceneObject& object) {
    // The object must still carry the word it was added under, since that word picks the list.
    auto found = by_word_.find(std::string_view((object.*word_)()));
    if (found == by_word_.end()) return;
    std::vector<SceneObject*>& holders = found->second;
    SceneObject* last = holders.back();
    // The last holder fills the hole, so nothing else shifts: removing slot 1 of [A, B, C] leaves
    // [A, C] with C's slot now 1. Removing the last holder just writes it over itself.
    holders[object.*slot_] = last;
    last->*slot_ = object.*slot_;
    holders.pop_back();
}

const std::vector<SceneObject*>* ObjectIndex::holders_of(std::string_view word) const {
    const auto found = by_word_.find(word);
    return found == by_word_.end() ? nullptr : &found->second;
}

std::vector<SceneObject*> ObjectIndex::all_with(std::string_view word, Search search) const {
    std::vector<SceneObject*> seen;
    if (const auto* holders = holders_of(word)) {
        for (SceneObject* object : *holders) {
            if (seen_by(*object, search)) seen.push_back(object);
        }
    }
    std::sort(seen.begin(), seen.end(),
              [](const SceneObject* a, const SceneObject* b) { return comes_before(*a, *b); });
    return seen;
}

SceneObject* ObjectIndex::first_with(std::string_view word, Search search) const {
    SceneObject* first = nullptr;
    if (const auto* holders = holders_of(word)) {
        for (SceneObject* object : *holders) {
            if (seen_by(*object, search) && (!first || comes_before(*object, *first))) {
                first = object;
            }
        }
    }
    return first;
}

}  // namespace engine
