/*
 * Alternates two opposite switches of an animation controller, with alter telling which way the
 * next press goes.
 */
#include "ui_fx/i_button_listner_script.h"

#include "engine/anim/AnimationController.h"

ENGINE_DESCRIBE(i_button_listner_script) {
    t.field(ENGINE_NAMED(privacy_policy_button))
        .field(ENGINE_NAMED(alter))
        .operation(ENGINE_NAMED(i_button_listner));
}

void i_button_listner_script::i_button_listner() {
    auto* controller =
        privacy_policy_button ? privacy_policy_button->get<engine::AnimationController>() : nullptr;
    const bool slide_out = alter;
    // Flipped before the controller is checked, so a press without one still counts as a turn.
    alter = !alter;
    if (!controller) return;
    controller->set_bool(slide_out ? "move_back" : "move_out", false);
    controller->set_bool(slide_out ? "move_out" : "move_back", true);
}
