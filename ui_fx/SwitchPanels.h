#pragma once

#include "engine/core/Reflection.h"

// Switches between two panels with the toggle on its object: `Menu` shows while the toggle is
// on, `Panel` while it is off.
class SwitchPanels : public engine::Component {
public:
    ENGINE_DESCRIBED(SwitchPanels)

    engine::Ref<engine::SceneObject> Menu;
    engine::Ref<engine::SceneObject> Panel;

    void created() override;

    void OnToggleClick(bool on);
};
