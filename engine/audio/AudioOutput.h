#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <vector>

namespace engine {

// One sound started by a source.
struct PlayedSound {
    double time = 0;
    std::string source;
    std::string clip;
    // The source's volume times the one-shot scale.
    float volume = 1.0f;
    bool muted = false;
    bool one_shot = false;
    // Sounds until stopped.
    bool loop = false;

    bool audible() const { return !muted && volume > 0.0f; }
};

// Where sounds go. The headless backend makes no sound and keeps a record of what played; the
// desktop client's backend plays the samples.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    virtual void play(const PlayedSound& sound) = 0;
    virtual void stop(const std::string& source) = 0;
    // The device holds the game's sound while something else has the screen; a backend that
    // plays samples pauses them.
    virtual void set_held(bool held) { held_ = held; }
    bool held() const { return held_; }

private:
    bool held_ = false;
};

class SilentAudio : public AudioOutput {
public:
    // The record keeps the latest sounds only: a career of thousands of shots would otherwise
    // hold one entry for each until the game quits.
    static constexpr std::size_t kept_sounds = 4096;

    void play(const PlayedSound& sound) override;
    void stop(const std::string& source) override { stopped_.push_back(source); }

    // The latest sounds, oldest first.
    const std::deque<PlayedSound>& played() const { return played_; }
    // The sources told to stop, in order.
    const std::vector<std::string>& stopped() const { return stopped_; }
    // Sounds played since the previous call, of those still kept; used by the console.
    std::vector<PlayedSound> take_unread();

private:
    std::deque<PlayedSound> played_;
    std::vector<std::string> stopped_;
    // How many of the kept sounds, at the end, the console has not read.
    std::size_t unread_ = 0;
};

}  // namespace engine
