#pragma once

#include <vector>

#include "engine/core/Reflection.h"

// Shows what a crate holds, when a button or the crate's opening animation asks.
class ScifiCrate : public engine::Component {
public:
    ENGINE_DESCRIBED(ScifiCrate)

    std::vector<engine::Ref<engine::SceneObject>> objs;

    void OnThem();
};
