#pragma once

#include "menus/VolumeSlider.h"

// The music volume slider of the settings and its plus and minus buttons.
class music_value : public VolumeSlider {
public:
    ENGINE_DESCRIBED(music_value)

    music_value();

    void music_volume_up() { volume_up(); }
    void music_volume_down() { volume_down(); }
};
