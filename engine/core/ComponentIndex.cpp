/*
 * Answers "which components are of this kind" from cached lists, one per C++ type or description
 * asked for. The first request fills a list by walking the world; added() and drop_gone() then
 * keep its members current. Moves in the tree only mark the lists, and the sort waits until one is
 * next requested, so many moves cost one sort.
 */
#include "engine/core/ComponentIndex.h"

#include <algorithm>

#include "engine/core/Reflection.h"
#include "engine/core/TreeOrder.h"
#include "engine/core/World.h"

namespace engine {

namespace {
bool in_tree_order(const Component* a, const Component* b) {
    return comes_before(*a, *b);
}
}  // namespace

// The list starts as sorted, which relies on the walk visiting objects in tree order. Inactive
// objects are included because later wakes do not add to the index.
ComponentIndex::Kind ComponentIndex::gathered(Matcher matches, const World& world) {
    Kind kind{std::move(matches), {}, false};
    world.for_each_object(
        [&kind](SceneObject& object) {
            for (const auto& component : object.components()) {
                if (!component->is_gone() && kind.matches(*component)) {
                    kind.members.push_back(component.get());
                }
            }
        },
        Search::include_inactive);
    return kind;
}

// Returns the live list, not a copy: adding or dropping components while a caller iterates over it
// can invalidate the iterators.
const std::vector<Component*>& ComponentIndex::in_order(Kind& kind) {
    if (kind.needs_sort) {
        std::sort(kind.members.begin(), kind.members.end(), in_tree_order);
        kind.needs_sort = false;
    }
    return kind.members;
}

const std::vector<Component*>& ComponentIndex::of(std::type_index type,
                                                  bool (*matches)(const Component&),
                                                  const World& world) {
    auto found = by_type_.find(type);
    if (found == by_type_.end()) found = by_type_.emplace(type, gathered(matches, world)).first;
    return in_order(found->second);
}

const std::vector<Component*>& ComponentIndex::of(const TypeInfo& type, const World& world) {
    auto found = by_description_.find(&type);
    if (found == by_description_.end()) {
        found = by_description_.emplace(&type, gathered(type.matches, world)).first;
    }
    return in_order(found->second);
}

// A component can belong to several kinds, so each change is offered to the lists of both maps.
template <class Visit>
void ComponentIndex::for_each_kind(const Visit& visit) {
    for (auto& [type, kind] : by_type_) visit(kind);
    for (auto& [type, kind] : by_description_) visit(kind);
}

// A new component usually comes last in tree order: on a new object, or last on its own.
void ComponentIndex::added(Component& component) {
    for_each_kind([&component](Kind& kind) {
        if (!kind.matches(component)) return;
        std::vector<Component*>& members = kind.members;
        // A list already waiting for a sort takes the newcomer at the end, since the binary search
        // below needs sorted members.
        if (kind.needs_sort || members.empty() || comes_before(*members.back(), component)) {
            members.push_back(&component);
        } else {
            // With members A and C in tree order, a new B between them goes in at index 1.
            members.insert(
                std::upper_bound(members.begin(), members.end(), &component, in_tree_order),
                &component);
        }
    });
}

void ComponentIndex::order_changed() {
    for_each_kind([](Kind& kind) { kind.needs_sort = true; });
}

void ComponentIndex::drop_gone() {
    for_each_kind([](Kind& kind) {
        // Erasing keeps the others in their order, so needs_sort can stay as it is.
        std::erase_if(kind.members,
                      [](const Component* component) { return component->is_gone(); });
    });
}

}  // namespace engine
