#pragma once

#include "engine/core/Reflection.h"

// Stands in for the item store inside a mission until the shop is built: it remembers where to
// return and goes back there.
class PlaceholderStore : public engine::Component {
    ENGINE_DESCRIBED(PlaceholderStore)

    engine::Ref<engine::SceneObject> prev_panel;

    void set_prev_panel(engine::SceneObject* panel) { prev_panel = panel; }
    void back_pressed();
};
