#include "audio/AudioPause.h"

#include "audio/play_fx.h"
#include "contracts/SavedGame.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "startup/GameManager1.h"

ENGINE_DESCRIBE(AudioPause) {
    t.field(ENGINE_NAMED(isMusic));
}

void AudioPause::created() {
    follow_saved_mute();
}

void AudioPause::started() {
    follow_saved_mute();
}

void AudioPause::follow_saved_mute() {
    GameManager1::isSoundMute = saved::Sound.get(world().prefs()) == saved::muted;
    follow_settings();
}

void AudioPause::frame() {
    follow_settings();
}

// From the first moment, so a source that sounds as it starts is already silent at a volume of 0.
void AudioPause::follow_settings() {
    auto* source = sibling<engine::AudioSource>();
    if (!source) return;
    source->mute = isMusic ? !sound_allowed(GameManager1::isMusicMute, GameManager1::music_volume)
                           : !sound_allowed(GameManager1::isSoundMute, GameManager1::sound_volume);
}
