#pragma once

#include "engine/core/Reflection.h"

// The info button beside the privacy button: each press slides the privacy button out, or back
// in, through the switches "move_out" and "move_back" of its animation controller.
class i_button_listner_script : public engine::Component {
public:
    ENGINE_DESCRIBED(i_button_listner_script)

    engine::Ref<engine::SceneObject> privacy_policy_button;
    bool alter = true;

    void i_button_listner();
};
