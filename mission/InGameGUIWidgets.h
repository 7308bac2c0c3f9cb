#pragma once

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/ui/Widgets.h"

// The HUD's scene settings may be left empty in a scene; these skip what is not there.
namespace hud {

inline void set_active(const engine::Ref<engine::SceneObject>& object, bool active) {
    if (object) object->set_active(active);
}

inline void show_text(const engine::Ref<engine::Text>& widget, const std::string& text) {
    if (widget) widget->text = text;
}

}  // namespace hud
