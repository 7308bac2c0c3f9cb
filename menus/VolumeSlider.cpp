/*
 * Keeps a slider, a saved volume and the running volume in step. Changes go through
 * on_slider_change(), which stores the value, and then set_value(), which reads it back into the
 * slider and run_volume_.
 */
#include "menus/VolumeSlider.h"

#include <algorithm>

#include "engine/core/World.h"

ENGINE_DESCRIBE(VolumeSlider) {
    t.field(ENGINE_NAMED(sen_slider))
        .operation(ENGINE_NAMED(set_value))
        .operation(ENGINE_NAMED(on_slider_change));
}

namespace {

constexpr float volume_step = 0.1f;

}  // namespace

void VolumeSlider::activated() {
    set_value();
}

void VolumeSlider::started() {
    set_value();
}

void VolumeSlider::set_value() {
    auto& prefs = world().prefs();
    // Comes before the read, so the entry exists from the first showing on.
    setting_.write_when_absent(prefs);
    const float volume = setting_.get_or_first_start(prefs);
    // Quietly: the slider's own change event would come straight back here.
    if (sen_slider) sen_slider->set_value_quietly(volume);
    run_volume_ = volume;
}

void VolumeSlider::on_slider_change() {
    if (!sen_slider) return;
    // Also trims an overshooting button step: 0.95 plus 0.1 is stored as no more than 1.
    setting_.set(world().prefs(), std::clamp(sen_slider->value(), 0.0f, 1.0f));
    set_value();
}

void VolumeSlider::volume_up() {
    if (!sen_slider) return;
    if (sen_slider->value() < 1.0f)
        sen_slider->set_value_quietly(sen_slider->value() + volume_step);
    // The quiet change raises no event, so the handler is called by hand to store it.
    on_slider_change();
}

void VolumeSlider::volume_down() {
    if (!sen_slider) return;
    if (sen_slider->value() > 0.0f)
        sen_slider->set_value_quietly(sen_slider->value() - volume_step);
    on_slider_change();
}
