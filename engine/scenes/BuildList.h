#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Scene;

using SceneBuilder = std::function<void(Scene&)>;

struct SceneEntry {
    std::string name;
    SceneBuilder build;
    // Frames the background loader spends preparing the scene before it can be activated.
    int preparation_frames = 20;
};

// The scenes of the game, in order; the first one is where the game opens.
class BuildList {
public:
    void add(std::string name, SceneBuilder build, int preparation_frames = 20);

    const SceneEntry* find(std::string_view name) const;
    const SceneEntry* at(int index) const;
    int index_of(std::string_view name) const;
    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }

private:
    std::vector<SceneEntry> entries_;
};

}  // namespace engine
