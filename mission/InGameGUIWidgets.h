#pragma once

#include <string>

#include "engine/core/Activation.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Widgets.h"

// The HUD's scene settings may be left empty in a scene; this skips a text that is not there
// (engine::set_active does the same for objects).
namespace hud {

inline void show_text(const engine::Ref<engine::Text>& widget, const std::string& text) {
    if (widget) widget->text = text;
}

}  // namespace hud
