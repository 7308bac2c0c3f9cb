/*
 * Keeps the slider and the saved sensitivity in step, converting by one factor in both directions.
 */
#include "menus/sensitivity_value.h"

#include <algorithm>

#include "contracts/SavedGame.h"
#include "engine/core/World.h"

ENGINE_DESCRIBE(sensitivity_value) {
    t.field(ENGINE_NAMED(sen_slider))
        .operation(ENGINE_NAMED(set_value))
        .operation(ENGINE_NAMED(on_slider_change));
}

namespace {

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
    saved::sen_value.write_when_absent(prefs);
    const float sensitivity = saved::sen_value.get_or_first_start(prefs);
    // Set quietly because on_slider_change ends here too, and a reported change would lead back
    // into it.
    if (sen_slider) sen_slider->set_value_quietly(sensitivity * slider_per_sensitivity);
}

void sensitivity_value::on_slider_change() {
    if (!sen_slider) return;
    // A slider at 0.75 gives 0.75 / 0.5 = 1.5, while 0 is raised to 0.1.
    const float sensitivity = std::clamp(sen_slider->value() / slider_per_sensitivity,
                                         lowest_sensitivity, highest_sensitivity);
    saved::sen_value.set(world().prefs(), sensitivity);
    // Shows the clamped value: 0.1 puts the slider at 0.05.
    set_value();
}
