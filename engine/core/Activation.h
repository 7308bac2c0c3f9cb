#pragma once

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace engine {

// Scene settings that name an object may be left empty in a scene: switching an empty one is
// skipped, so a scene with fewer panels or widgets still runs.
inline void set_active(const Ref<SceneObject>& object, bool active) {
    if (object) object->set_active(active);
}

}  // namespace engine
