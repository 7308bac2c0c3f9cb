/*
 * Passes a clip and its volume on to a sibling audio source, if both exist.
 */
#include "kit/OneShot.h"

#include "engine/audio/AudioSource.h"

namespace kit {

void play_one_shot(const engine::Component& from, const engine::ClipRef& clip, float volume) {
    if (!clip) return;
    if (auto* source = from.sibling<engine::AudioSource>()) source->play_one_shot(clip, volume);
}

}  // namespace kit
