#pragma once

#include "engine/core/Reflection.h"

// Scene wiring for a button that moves from one panel to another where no screen component
// owns that step (the main panel's weapons button, the second page of level selection).
class PanelOpener : public engine::Component {
public:
    ENGINE_DESCRIBED(PanelOpener)

    engine::Ref<engine::SceneObject> show;
    engine::Ref<engine::SceneObject> hide;

    void open();
};
