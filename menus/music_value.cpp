/*
 * Binds the shared volume slider to the saved music entry and to the music volume of GameManager1.
 */
#include "menus/music_value.h"

#include "contracts/SavedGame.h"
#include "startup/GameManager1.h"

ENGINE_DESCRIBE(music_value) {
    t.based_on<VolumeSlider>()
        .operation(ENGINE_NAMED(music_volume_up))
        .operation(ENGINE_NAMED(music_volume_down));
}

music_value::music_value() : VolumeSlider(saved::music_value, GameManager1::music_volume) {}
