/*
 * Turns a vertical finger drag into a zoom value, drawn on the bar and knob and sent to the gun.
 * The regular step only notices a press on the slider and sets can_save_value; the late step then
 * goes through the same pointer events, takes the finger and follows it until it lifts. Walking is
 * told to ignore the finger when it is taken and is freed again on release.
 */
#include "mission/radial_slider_zoom.h"

#include <glm/gtc/quaternion.hpp>

#include "contracts/GameTags.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/PointerRouter.h"
#include "kit/Walker.h"
#include "kit/Weapon.h"

ENGINE_DESCRIBE(radial_slider_zoom) {
    t.field(ENGINE_NAMED(_bar))
        .field(ENGINE_NAMED(button))
        .field(ENGINE_NAMED(_value))
        .field(ENGINE_NAMED(can_save_value))
        .field(ENGINE_NAMED(slider_finger_id))
        .field(ENGINE_NAMED(start_pos_val))
        .field(ENGINE_NAMED(final_change))
        .field(ENGINE_NAMED(touch_start))
        .field(ENGINE_NAMED(player_obj))
        .operation(ENGINE_NAMED(pointer_down))
        .operation(ENGINE_NAMED(value_change))
        .sends(kit::walker_messages::do_not_move, ENGINE_NAMED(player_obj))
        .sends(kit::walker_messages::now_move, ENGINE_NAMED(player_obj))
        .sends(kit::weapon_messages::fov_radial_slider_value, engine::tagged(tags::gun));
}

void radial_slider_zoom::started() {
    player_obj = world().find_with_tag(tags::Player);
}

// The press is noticed in the regular step, so the late step of the same frame follows it.
void radial_slider_zoom::frame() {
    for (const engine::PointerEvent& event : world().input().pointer_events()) {
        if (pressed_on_slider(event)) pointer_down();
    }
}

bool radial_slider_zoom::pressed_on_slider(const engine::PointerEvent& event) const {
    if (event.phase != engine::PointerPhase::down) return false;
    // Walks up from the object that was hit, so a press on a child of the slider counts as well.
    for (engine::SceneObject* hit = engine::touch_target_at(world(), event.position); hit;
         hit = hit->parent()) {
        if (hit == &object()) return true;
    }
    return false;
}

void radial_slider_zoom::pointer_down() {
    can_save_value = true;
}

void radial_slider_zoom::late_frame() {
    if (!can_save_value) return;
    // Ends the drag even if no up event for the finger was seen, so the walker does not stay
    // blocked.
    if (world().input().touches().empty()) {
        release();
        return;
    }
    for (const engine::PointerEvent& event : world().input().pointer_events()) {
        follow(event);
        // A release ends the drag; without this stop, a later down event in the same list could
        // take a finger again although the slider is no longer armed.
        if (!can_save_value) return;
    }
}

void radial_slider_zoom::follow(const engine::PointerEvent& event) {
    switch (event.phase) {
        case engine::PointerPhase::down:
            // The value -1 means no finger is held, so a second finger cannot take over a running
            // drag.
            if (slider_finger_id == -1) take_finger(event.id, event.position.y);
            break;
        case engine::PointerPhase::moved:
            if (event.id == slider_finger_id) drag_to(event.position.y);
            break;
        case engine::PointerPhase::up:
            if (event.id == slider_finger_id) release();
            break;
    }
}

// The anchor is the first finger that ever drives the slider; later drags measure from it.
void radial_slider_zoom::take_finger(int finger_id, float y) {
    slider_finger_id = finger_id;
    if (!touch_start) {
        start_pos_val = y;
        touch_start = true;
    }
    send(player_obj.get(), kit::walker_messages::do_not_move, finger_id,
         engine::Delivery::receiver_required);
}

void radial_slider_zoom::drag_to(float y) {
    final_change = start_pos_val - y;
    // An anchor on the bottom row gives no usable zoom: nothing to draw or report.
    if (start_pos_val == 0.0f) return;
    // Share of the anchor height covered downwards: from 400 to 300 gives 100 * 100 / 400 = 25.
    // Dragging above the anchor gives a negative value.
    _value = 100.0f * final_change / start_pos_val;
    value_change(_value);
    // Sent without the range test in value_change, so the gun also receives values that are not
    // drawn.
    send(world().find_with_tag(tags::gun), kit::weapon_messages::fov_radial_slider_value, _value,
         engine::Delivery::receiver_required);
}

void radial_slider_zoom::release() {
    slider_finger_id = -1;
    can_save_value = false;
    send(player_obj.get(), kit::walker_messages::now_move, engine::Delivery::receiver_required);
}

void radial_slider_zoom::value_change(float value) {
    // Outside 0 up to but not including 100 the bar and knob keep their last drawn state.
    if (value >= 100.0f || value < 0.0f) return;
    // The fill is a fraction of a full circle: a value of 25 fills 0.25 * 155 / 360, about 0.108,
    // and turns the knob by -38.75 degrees, so both cover the same angle.
    if (_bar) _bar->fill_amount = (value / 100.0f) * arc_degrees / 360.0f;
    if (button) {
        const float degrees = -arc_degrees * value / 100.0f;
        button->transform().set_local_rotation(
            glm::angleAxis(glm::radians(degrees), glm::vec3(0.0f, 0.0f, 1.0f)));
    }
}
