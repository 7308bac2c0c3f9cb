/*
 * Starts a scene's background music at a fixed volume and swaps its track on request, through the
 * audio source on the same object; without a source, both do nothing.
 */
#include "audio/ingame_music.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"

ENGINE_DESCRIBE(ingame_music) {
    t.field(ENGINE_NAMED(clip1)).field(ENGINE_NAMED(clip2)).operation(ENGINE_NAMED(change_music));
}

void ingame_music::started() {
    auto* source = sibling<engine::AudioSource>();
    if (!source) return;
    source->play();
    source->volume = 0.3f;
}

void ingame_music::change_music(int i) {
    auto* source = sibling<engine::AudioSource>();
    if (!source) return;
    source->stop();
    // Any number other than 1 selects clip2.
    source->clip = i == 1 ? clip1 : clip2;
    source->play();
}
