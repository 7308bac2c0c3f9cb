#pragma once

#include "engine/core/Reflection.h"
#include "engine/ui/ImmediateGui.h"

// The debug weapon screen: logs what the selected-weapon record holds and, while the weapon
// selection is not open, draws square buttons at the screen's left edge in immediate mode to open
// the selection menu, move between the two debug scenes, or open one of the older store screens.
class test_weapon_selection : public engine::Component, public engine::GuiDrawer {
public:
    ENGINE_DESCRIBED(test_weapon_selection)

    engine::Ref<engine::SceneObject> weapon_sel_menu;
    // The objects of the two older store screens (`store`, `store1`).
    engine::Ref<engine::SceneObject> store_screen;
    engine::Ref<engine::SceneObject> store1_screen;

    void created() override;
    void started() override;
    void draw_gui(engine::GuiFrame& gui) override;

    void select_weapon_selection();
    void load_prev_scene();
    void next_scene();
    void open_store();
    void open_store1();

private:
    void log_selected_weapon();
};
