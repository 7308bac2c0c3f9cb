#pragma once

#include "engine/core/Reflection.h"

enum class BANNERTYPE;

// The reward pop-up: takes the place of whichever menu panel is on screen and gives it back
// when closed.
class reward_coins : public engine::Component {
public:
    ENGINE_DESCRIBED(reward_coins)

    using ObjectRef = engine::Ref<engine::SceneObject>;

    ObjectRef main_menu_panel;
    ObjectRef setting_menu_panel;
    ObjectRef level_selection_panel;
    ObjectRef character_Selection;
    ObjectRef prev_panel;
    ObjectRef ads_obj;

    void activated() override;

    void set_prev_panel(engine::SceneObject* panel);
    void ok_pressed();
    void Show_Banner(BANNERTYPE type);
    void Hide_Banner();
};
