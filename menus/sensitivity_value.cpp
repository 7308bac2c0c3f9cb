#include "menus/sensitivity_value.h"

#include <algorithm>

#include "engine/core/World.h"

ENGINE_DESCRIBE(sensitivity_value) {
    t.field("sen_slider", &sensitivity_value::sen_slider)
        .operation("set_value", &sensitivity_value::set_value)
        .operation("on_slider_change", &sensitivity_value::on_slider_change);
}

namespace {

constexpr float first_sensitivity = 1.0f;
// The slider covers half the stored range, so its middle is the normal sensitivity.
constexpr float slider_per_sensitivity = 0.5f;

}  // namespace

void sensitivity_value::activated() {
    set_value();
}

void sensitivity_value::started() {
    set_value();
}

void sensitivity_value::set_value() {
    auto& prefs = world().prefs();
    if (!prefs.has("sen_value")) prefs.set_float("sen_value", first_sensitivity);
    const float sensitivity = prefs.get_float("sen_value", first_sensitivity);
    if (sen_slider) sen_slider->set_value_quietly(sensitivity * slider_per_sensitivity);
}

void sensitivity_value::on_slider_change() {
    if (!sen_slider) return;
    const float sensitivity = std::clamp(sen_slider->value() / slider_per_sensitivity,
                                         lowest_sensitivity, highest_sensitivity);
    world().prefs().set_float("sen_value", sensitivity);
    set_value();
}
