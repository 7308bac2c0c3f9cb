/*
 * Keeps scene entries in the order they were added and looks them up by name or index.
 */
#include "engine/scenes/BuildList.h"

#include <algorithm>

namespace engine {

// Names are not checked for duplicates: lookups find the first. Adding may move the entries, so
// pointers from find() and at() do not outlast it.
void BuildList::add(std::string name, SceneBuilder build, int preparation_frames) {
    entries_.push_back({std::move(name), std::move(build), std::max(0, preparation_frames)});
}

const SceneEntry* BuildList::find(std::string_view name) const {
    const int index = index_of(name);
    return index < 0 ? nullptr : &entries_[static_cast<std::size_t>(index)];
}

const SceneEntry* BuildList::at(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= entries_.size()) return nullptr;
    return &entries_[static_cast<std::size_t>(index)];
}

int BuildList::index_of(std::string_view name) const {
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace engine
