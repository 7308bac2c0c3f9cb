/*
 * Binds the shared volume slider to the saved sound entry and to the sound volume of GameManager1.
 */
#include "menus/sound_value.h"

#include "contracts/SavedGame.h"
#include "startup/GameManager1.h"

ENGINE_DESCRIBE(sound_value) {
    t.based_on<VolumeSlider>()
        .operation(ENGINE_NAMED(sound_volume_up))
        .operation(ENGINE_NAMED(sound_volume_down));
}

sound_value::sound_value() : VolumeSlider(saved::sound_value, GameManager1::sound_volume) {}
