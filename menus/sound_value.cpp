#include "menus/sound_value.h"

#include "startup/GameManager1.h"

ENGINE_DESCRIBE(sound_value) {
    t.field("sen_slider", &sound_value::sen_slider)
        .operation("set_value", &sound_value::set_value)
        .operation("on_slider_change", &sound_value::on_slider_change)
        .operation("sound_volume_up", &sound_value::sound_volume_up)
        .operation("sound_volume_down", &sound_value::sound_volume_down);
}

sound_value::sound_value() : VolumeSlider(saved::sound_value, GameManager1::sound_volume) {}
