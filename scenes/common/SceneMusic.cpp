/*
 * Creates one object that holds a looping music source together with the pause and volume
 * components that act on it.
 */
#include "scenes/common/SceneMusic.h"

#include "audio/AudioPause.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "menus/music_sound_on_off.h"

namespace scene_music {

engine::SceneObject& speaker(engine::Scene& scene, const std::string& name, const Track& track) {
    engine::SceneObject& object = scene.create_object(name);
    auto& source = object.add<engine::AudioSource>();
    source.clip = engine::make_clip(track.clip, track.seconds);
    source.loop = true;
    source.play_when_started = true;
    // AudioPause and music_sound_on_off each have an isMusic flag of their own, so both must be
    // set for a music track.
    object.add<AudioPause>().isMusic = true;
    auto& volume = object.add<music_sound_on_off>();
    volume.isMusic = true;
    volume.share = track.share;
    return object;
}

}  // namespace scene_music
