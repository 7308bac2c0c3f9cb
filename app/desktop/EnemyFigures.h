#pragma once

#include <map>

#include "app/desktop/Looks.h"
#include "engine/core/World.h"

namespace desktop {

// The enemy soldiers as figures: legs that stride as they move, a rifle raised while they
// fight and flashing as they shoot, a head and helmet; dead ones fall with their bodies as the
// physics lets them. Keeps each figure's stride between frames.
class EnemyFigures {
public:
    void draw(const engine::World& world, const Looks& looks, DrawList& list);

private:
    struct Stride {
        glm::vec3 last_position{0.0f};
        float phase = 0.0f;
        float speed = 0.0f;
        bool seen = false;
    };
    std::map<const engine::SceneObject*, Stride> strides_;
};

}  // namespace desktop
