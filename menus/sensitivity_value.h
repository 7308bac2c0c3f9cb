#pragma once

#include "engine/core/Reflection.h"
#include "engine/ui/Widgets.h"

// The aim sensitivity slider: the slider runs 0..1 and stands for a stored sensitivity of
// twice its value, kept within 0.1..2.
class sensitivity_value : public engine::Component {
public:
    ENGINE_DESCRIBED(sensitivity_value)

    engine::Ref<engine::Slider> sen_slider;

    static constexpr float lowest_sensitivity = 0.1f;
    static constexpr float highest_sensitivity = 2.0f;

    void activated() override;
    void started() override;

    void set_value();
    void on_slider_change();
};
