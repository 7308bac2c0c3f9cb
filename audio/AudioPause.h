#pragma once

#include "engine/core/Reflection.h"

// Keeps its object's audio source muted or not as the player's music or sound settings say.
class AudioPause : public engine::Component {
public:
    ENGINE_DESCRIBED(AudioPause)

    bool isMusic = false;

    void created() override;
    void started() override;
    void frame() override;

private:
    void follow_saved_mute();
    void follow_settings();
};
