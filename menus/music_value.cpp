#include "menus/music_value.h"

#include "startup/GameManager1.h"

ENGINE_DESCRIBE(music_value) {
    t.field("sen_slider", &music_value::sen_slider)
        .operation("set_value", &music_value::set_value)
        .operation("on_slider_change", &music_value::on_slider_change)
        .operation("music_volume_up", &music_value::music_volume_up)
        .operation("music_volume_down", &music_value::music_volume_down);
}

music_value::music_value() : VolumeSlider(saved::music_value, GameManager1::music_volume) {}
