#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "engine/audio/AudioOutput.h"

struct Mix_Chunk;

namespace engine {
class World;
}

namespace desktop {

// Plays the game's sounds through the sound card: each clip is the sound file named after it
// in the sounds folder ("click" is sounds/click.ogg). A source's main clip plays on a channel
// of its own, so playing again or stopping replaces it; one-shots take any free channel. It
// keeps the record the silent backend keeps, so the console reads the same either way.
class MixerAudio : public engine::SilentAudio {
public:
    // Nullptr, saying why, when there is no sound device.
    static std::unique_ptr<MixerAudio> open(std::filesystem::path sounds, std::string& why);
    ~MixerAudio() override;

    void play(const engine::PlayedSound& sound) override;
    void stop(const std::string& source) override;
    // Everything falls silent while a video ad holds the game, and goes on after it.
    void set_held(bool held) override;
    // Sources change their volume and mute as the settings change; the channels follow.
    void follow_sources(engine::World& world);

private:
    explicit MixerAudio(std::filesystem::path sounds) : sounds_(std::move(sounds)) {}
    Mix_Chunk* chunk(const std::string& clip);
    int channel_of(const std::string& source);

    std::filesystem::path sounds_;
    std::map<std::string, Mix_Chunk*> chunks_;
    std::map<std::string, int> source_channels_;
};

}  // namespace desktop
