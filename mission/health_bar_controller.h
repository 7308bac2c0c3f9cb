#pragma once

#include "engine/core/Reflection.h"

// A health value shown as a scaled bar: the foreground shrinks towards its left end as the
// value drops. It answers the named message "change_health" (0 to 100).
class health_bar_controller : public engine::Component {
public:
    ENGINE_DESCRIBED(health_bar_controller)

    engine::Ref<engine::SceneObject> fg_object;

    void change_health(int health_value);
};
