#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

class SceneObject;

// Every live object of a world by its tag, so that finding by tag looks at the objects that carry
// the tag instead of walking every scene.
class TagIndex {
public:
    void add(SceneObject& object);
    void remove(SceneObject& object);
    // Those of the tag that are active in the hierarchy, in tree order.
    std::vector<SceneObject*> active_with(std::string_view tag) const;
    SceneObject* first_active_with(std::string_view tag) const;

private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const {
            return std::hash<std::string_view>{}(text);
        }
    };
    const std::vector<SceneObject*>* holders_of(std::string_view tag) const;

    std::unordered_map<std::string, std::vector<SceneObject*>, Hash, std::equal_to<>> by_tag_;
};

}  // namespace engine
