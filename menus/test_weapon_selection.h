#pragma once

#include "engine/core/Reflection.h"

// The debug weapon screen: logs what the selected-weapon record holds and offers three buttons
// at the screen's left edge to open the selection menu or move between the two debug scenes.
class test_weapon_selection : public engine::Component {
public:
    ENGINE_DESCRIBED(test_weapon_selection)

    engine::Ref<engine::SceneObject> weapon_sel_menu;

    void started() override;

    void select_weapon_selection();
    void load_prev_scene();
    void next_scene();

private:
    void log_selected_weapon();
    void add_debug_buttons();
};
