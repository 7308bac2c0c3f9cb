#pragma once

#include <functional>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace engine {

class Component;
class TypeInfo;
class World;

// The live components of a world by the kinds that were asked for (a C++ type or a reflected
// description), so that finding components by type looks at those of the kind instead of walking
// every scene. A kind gets its list from one walk the first time it is asked for; from then on the
// list follows the components as they are added, move in the tree and are released.
class ComponentIndex {
public:
    using Matcher = std::function<bool(const Component&)>;

    // Every component of the kind in tree order, asleep and destroyed ones included until release.
    const std::vector<Component*>& of(std::type_index type, bool (*matches)(const Component&),
                                      const World& world);
    const std::vector<Component*>& of(const TypeInfo& type, const World& world);

    void added(Component& component);
    void order_changed();
    // Before the memory of destroyed components is released.
    void drop_gone();

private:
    struct Kind {
        Matcher matches;
        std::vector<Component*> members;
        bool needs_sort = false;
    };
    static Kind gathered(Matcher matches, const World& world);
    static const std::vector<Component*>& in_order(Kind& kind);
    template <class Visit>
    void for_each_kind(const Visit& visit);

    std::unordered_map<std::type_index, Kind> by_type_;
    std::unordered_map<const TypeInfo*, Kind> by_description_;
};

}  // namespace engine
