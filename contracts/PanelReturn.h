#pragma once

#include "engine/core/Component.h"

// A panel that can be opened from several places (the item store, the not-enough-coins and reward
// panels) is told which panel to give back when it closes.
namespace panel_return {
inline constexpr engine::Message<engine::SceneObject*> set_prev_panel{"set_prev_panel"};
}  // namespace panel_return
