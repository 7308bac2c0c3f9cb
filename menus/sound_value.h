#pragma once

#include "menus/VolumeSlider.h"

// The sound-effects volume slider of the settings and its plus and minus buttons.
class sound_value : public VolumeSlider {
public:
    ENGINE_DESCRIBED(sound_value)

    sound_value();

    void sound_volume_up() { volume_up(); }
    void sound_volume_down() { volume_down(); }
};
