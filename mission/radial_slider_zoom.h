#pragma once

#include "engine/core/Reflection.h"
#include "engine/input/Input.h"
#include "engine/ui/Widgets.h"

// The zoom slider of the HUD: a finger pressed on it and dragged down turns the arc and its knob
// and reports the zoom value to the weapon, while the player ignores that finger for walking.
class radial_slider_zoom : public engine::Component {
public:
    ENGINE_DESCRIBED(radial_slider_zoom)

    engine::Ref<engine::Image> _bar;
    engine::Ref<engine::SceneObject> button;
    float _value = 0.0f;
    bool can_save_value = false;
    int slider_finger_id = -1;
    float start_pos_val = 0.0f;
    float final_change = 0.0f;
    bool touch_start = false;
    engine::Ref<engine::SceneObject> player_obj;

    void started() override;
    void frame() override;
    void late_frame() override;

    // A pointer went down on the slider.
    void pointer_down();
    void value_change(float value);

    // The degrees the arc spans for a value of 100.
    static constexpr float arc_degrees = 155.0f;

private:
    bool pressed_on_slider(const engine::PointerEvent& event) const;
    void follow(const engine::PointerEvent& event);
    void take_finger(int finger_id, float y);
    void drag_to(float y);
    void release();
};
