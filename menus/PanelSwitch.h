#pragma once

#include "engine/core/SceneObject.h"

// Panels left empty in a scene are skipped, so a menu with fewer screens still navigates.
inline void set_panel_active(const engine::Ref<engine::SceneObject>& panel, bool active) {
    if (panel) panel->set_active(active);
}
