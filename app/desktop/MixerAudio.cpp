/*
 * Plays sounds through SDL_mixer on top of the silent backend's record. Opening starts SDL audio,
 * then the mixer, then sets channels aside; the destructor undoes this in reverse. Clips are
 * loaded at first play and cached, and each named source keeps the channel it was first given,
 * which stop and follow_sources look up later.
 */
#include "app/desktop/MixerAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"

namespace desktop {

namespace {

constexpr int channel_count = 32;
// The lower channels belong to sources' main clips; one-shots share the rest.
constexpr int source_channels = 12;

int mixer_volume(float volume, bool muted) {
    if (muted) return 0;
    // Clamped before scaling to the mixer's 0 to 128: 0.5 gives 64 and 1.7 gives 128.
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

std::unique_ptr<MixerAudio> MixerAudio::open(std::filesystem::path sounds, std::string& why) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        why = std::string("no sound: ") + SDL_GetError();
        return nullptr;
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        why = std::string("no sound device: ") + Mix_GetError();
        // No object exists yet whose destructor would shut the subsystem down.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(channel_count);
    // Channel -1 in Mix_PlayChannel skips reserved channels, so one-shots get 12 to 31, twenty at
    // once.
    Mix_ReserveChannels(source_channels);
    return std::unique_ptr<MixerAudio>(new MixerAudio(std::move(sounds)));
}

MixerAudio::~MixerAudio() {
    // Playback must end before the chunks it reads are freed, and they must be freed before the
    // mixer closes.
    Mix_HaltChannel(-1);
    for (auto& [name, chunk] : chunks_) {
        if (chunk) Mix_FreeChunk(chunk);
    }
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* MixerAudio::chunk(const std::string& clip) {
    auto found = chunks_.find(clip);
    if (found != chunks_.end()) return found->second;
    // A clip without a file stays silent, as it would headless.
    Mix_Chunk* loaded = nullptr;
    for (const char* extension : {".ogg", ".wav"}) {
        const auto file = sounds_ / (clip + extension);
        if (std::filesystem::exists(file)) {
            loaded = Mix_LoadWAV(file.c_str());
            break;
        }
    }
    // Null is cached too, so a missing clip is searched for on disk only once.
    return chunks_[clip] = loaded;
}

int MixerAudio::channel_of(const std::string& source) {
    auto found = source_channels_.find(source);
    if (found != source_channels_.end()) return found->second;
    // Counted before the insertion: the first source gets 0, the twelfth 11, and the thirteenth
    // shares 0 with the first.
    const int next = static_cast<int>(source_channels_.size()) % source_channels;
    return source_channels_[source] = next;
}

void MixerAudio::play(const engine::PlayedSound& sound) {
    SilentAudio::play(sound);
    // A muted main clip still plays silently on its channel, so raising it later is heard.
    if (sound.one_shot && !sound.audible()) return;
    Mix_Chunk* samples = chunk(sound.clip);
    if (!samples) return;
    const int wanted = sound.one_shot ? -1 : channel_of(sound.source);
    const int channel = Mix_PlayChannel(wanted, samples, sound.loop ? -1 : 0);
    // Set after starting, as only then is the channel known; a channel keeps its last volume, so
    // each play must set it. A one-shot that finds no free channel is dropped.
    if (channel >= 0) Mix_Volume(channel, mixer_volume(sound.volume, sound.muted));
}

void MixerAudio::stop(const std::string& source) {
    SilentAudio::stop(source);
    auto found = source_channels_.find(source);
    if (found != source_channels_.end()) Mix_HaltChannel(found->second);
}

void MixerAudio::set_held(bool held) {
    if (held != this->held()) {
        if (held) {
            Mix_Pause(-1);
        } else {
            Mix_Resume(-1);
        }
    }
    AudioOutput::set_held(held);
}

void MixerAudio::follow_sources(engine::World& world) {
    for (engine::AudioSource* source : world.find_components<engine::AudioSource>()) {
        // Matched by object name, so a sound's `source` must be that name for its volume to
        // follow.
        auto found = source_channels_.find(source->object().name());
        if (found == source_channels_.end() || !Mix_Playing(found->second)) continue;
        Mix_Volume(found->second, mixer_volume(source->volume, source->mute));
    }
}

}  // namespace desktop
