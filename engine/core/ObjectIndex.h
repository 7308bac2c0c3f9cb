#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

class SceneObject;
enum class Search;

// Every live object of a world by one of its words (its tag, or its name), so that finding by that
// word looks at the objects that carry it instead of walking every scene.
class ObjectIndex {
public:
    using Word = const std::string& (SceneObject::*)() const;
    // Where an object keeps its place in its word's list, so that leaving costs no search.
    using Slot = std::size_t SceneObject::*;

    ObjectIndex(Word word, Slot slot) : word_(word), slot_(slot) {}

    // Before the word changes, remove; after it, add.
    void add(SceneObject& object);
    void remove(SceneObject& object);

    // Those that carry the word and the search sees, in tree order.
    std::vector<SceneObject*> all_with(std::string_view word, Search search) const;
    SceneObject* first_with(std::string_view word, Search search) const;

private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const {
            return std::hash<std::string_view>{}(text);
        }
    };
    const std::vector<SceneObject*>* holders_of(std::string_view word) const;

    Word word_;
    Slot slot_;
    std::unordered_map<std::string, std::vector<SceneObject*>, Hash, std::equal_to<>> by_word_;
};

}  // namespace engine
