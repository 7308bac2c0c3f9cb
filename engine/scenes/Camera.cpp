/*
 * Lists the main flag and field of view for reflection.
 */
#include "engine/scenes/Camera.h"

namespace engine {

ENGINE_DESCRIBE(Camera) {
    t.field(ENGINE_NAMED(is_main)).field(ENGINE_NAMED(field_of_view));
}

}  // namespace engine
