/*
 * Lets scenes call by name for the sibling audio source to play.
 */
#include "audio/FooterSound.h"

#include "engine/audio/AudioSource.h"

ENGINE_DESCRIBE(FooterSound) {
    t.operation(ENGINE_NAMED(PLaySound));
}

void FooterSound::PLaySound() {
    if (auto* source = sibling<engine::AudioSource>()) source->play();
}
