#include "menus/VolumeSlider.h"

#include <algorithm>

#include "engine/core/World.h"

namespace {

constexpr float first_volume = 0.5f;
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
    if (!prefs.has(key_)) prefs.set_float(key_, first_volume);
    const float volume = prefs.get_float(key_, first_volume);
    // Quietly: the slider's own change event would come straight back here.
    if (sen_slider) sen_slider->set_value_quietly(volume);
    run_volume_ = volume;
}

void VolumeSlider::on_slider_change() {
    if (!sen_slider) return;
    world().prefs().set_float(key_, std::clamp(sen_slider->value(), 0.0f, 1.0f));
    set_value();
}

void VolumeSlider::volume_up() {
    if (!sen_slider) return;
    if (sen_slider->value() < 1.0f)
        sen_slider->set_value_quietly(sen_slider->value() + volume_step);
    on_slider_change();
}

void VolumeSlider::volume_down() {
    if (!sen_slider) return;
    if (sen_slider->value() > 0.0f)
        sen_slider->set_value_quietly(sen_slider->value() - volume_step);
    on_slider_change();
}
