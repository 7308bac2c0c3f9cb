/*
 * Registers the sound components one by one; a newly described one needs its own line here.
 */
#include "audio/RegisterTypes.h"

#include "audio/AudioPause.h"
#include "audio/FooterSound.h"
#include "audio/ingame_music.h"
#include "audio/play_fx.h"

void register_audio_types() {
    engine::register_type<AudioPause>();
    engine::register_type<FooterSound>();
    engine::register_type<ingame_music>();
    engine::register_type<play_fx>();
}
