#pragma once

#include <vector>

#include "engine/core/SceneObject.h"

// Shows or hides every object of a list that is still there, as the motions reveal their
// buttons and a crate its contents.
inline void set_all_active(const std::vector<engine::Ref<engine::SceneObject>>& objects,
                           bool active) {
    for (const auto& object : objects) {
        if (object) object->set_active(active);
    }
}
