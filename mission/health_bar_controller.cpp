#include "mission/health_bar_controller.h"

#include "kit/MissionHooks.h"

#include <algorithm>

ENGINE_DESCRIBE(health_bar_controller) {
    t.field(ENGINE_NAMED(fg_object))
        .receives(kit::mission_messages::change_health, &health_bar_controller::change_health);
}

// The foreground is 3 units long with its pivot in the middle, so moving it left by half of
// what it lost keeps its left end in place.
void health_bar_controller::change_health(int health_value) {
    if (!fg_object) return;
    const float left = std::clamp(static_cast<float>(health_value) / 100.0f, 0.0f, 1.0f);
    fg_object->transform().set_local_scale({left, 1.0f, 1.0f});
    fg_object->transform().set_local_position({-1.5f * (1.0f - left), 0.0f, 0.0f});
}
