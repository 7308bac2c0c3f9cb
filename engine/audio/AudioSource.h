#pragma once

#include "engine/audio/ClipRef.h"
#include "engine/core/Reflection.h"

namespace engine {

// Plays clips from its object. A muted source still "plays" (time passes) but is not heard.
class AudioSource : public Component {
public:
    ENGINE_DESCRIBED(AudioSource)

    ClipRef clip;
    float volume = 1.0f;
    bool mute = false;
    bool loop = false;
    bool play_when_started = false;

    void started() override;
    // A source whose object is switched off or destroyed falls silent, as its scene goes.
    void deactivated() override;

    void play();
    void stop();
    void play_one_shot(const ClipRef& one_shot, float volume_scale = 1.0f);
    // Whether the main clip is still sounding (looping clips sound until stopped).
    bool is_playing() const;

private:
    void send(const AudioClip& sound, float volume_scale, bool one_shot);

    double playing_until_ = -1;
};

}  // namespace engine
