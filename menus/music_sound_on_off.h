#pragma once

#include <vector>

#include "contracts/SavedGame.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Reflection.h"

// Keeps the audio sources of its object at the stored music or effects volume, frame by frame,
// and offers volume buttons of its own. `share` scales the stored volume, so that music can sit
// under the sounds of a fight.
class music_sound_on_off : public engine::Component {
public:
    ENGINE_DESCRIBED(music_sound_on_off)

    bool isMusic = false;
    float share = 1.0f;
    engine::ClipRef victory_sound;
    std::vector<engine::AudioSource*> AudioSources;

    void created() override;
    void activated() override;
    void started() override;
    void frame() override;

    void sound_volume_up();
    void sound_volume_down();
    void music_volume_up();
    void music_volume_down();
    void stop_ingame_play_vic();

private:
    const saved::Fixed<float>& volume_setting() const;
    void apply_stored_volume();
    static void step_volume(engine::World& world, const saved::Fixed<float>& volume, float step);
};
