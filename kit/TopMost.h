#pragma once

#include "engine/core/SceneObject.h"

namespace kit {

// The root of the hierarchy an object belongs to: a collider's owner, seen as a whole.
inline engine::SceneObject& top_most(engine::SceneObject& object) {
    engine::SceneObject* root = &object;
    while (root->parent()) root = root->parent();
    return *root;
}

}  // namespace kit
