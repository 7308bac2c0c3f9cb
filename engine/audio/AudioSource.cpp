/*
 * Sends clips to the world's audio output and keeps just the time at which the main clip ends.
 * Whether it still sounds is found by comparing that time with the unscaled clock, so a time scale
 * of 0 does not prolong it. One-shots leave the end time alone, so they do not count as playing.
 */
#include "engine/audio/AudioSource.h"

#include <limits>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioOutput.h"
#include "engine/core/World.h"

namespace engine {

ENGINE_DESCRIBE(AudioSource) {
    t.field(ENGINE_NAMED(clip))
        .field(ENGINE_NAMED(volume))
        .field(ENGINE_NAMED(mute))
        .field(ENGINE_NAMED(loop))
        .operation(ENGINE_NAMED(play))
        .operation(ENGINE_NAMED(stop))
        .operation(ENGINE_NAMED(is_playing));
}

void AudioSource::started() {
    if (play_when_started) play();
}

void AudioSource::deactivated() {
    if (is_playing()) stop();
}

void AudioSource::play() {
    if (!clip) return;
    send(*clip, 1.0f, false);
    const double now = world().clock().unscaled_time_precise();
    // A 2-second clip started at 10 sounds until 12; a looping one has no end until stop().
    playing_until_ = loop ? std::numeric_limits<double>::infinity() : now + clip->length();
}

void AudioSource::stop() {
    playing_until_ = -1;
    world().audio().stop(object().name());
}

void AudioSource::play_one_shot(const ClipRef& one_shot, float volume_scale) {
    if (one_shot) send(*one_shot, volume_scale, true);
}

bool AudioSource::is_playing() const {
    return world().clock().unscaled_time_precise() < playing_until_;
}

void AudioSource::send(const AudioClip& sound, float volume_scale, bool one_shot) {
    world().audio().play({world().clock().unscaled_time_precise(), object().name(), sound.name(),
                          volume * volume_scale, mute, one_shot, loop && !one_shot});
}

}  // namespace engine
