#include "engine/scenes/Camera.h"

namespace engine {

ENGINE_DESCRIBE(Camera) {
    t.field("is_main", &Camera::is_main).field("field_of_view", &Camera::field_of_view);
}

}  // namespace engine
