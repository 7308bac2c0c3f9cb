#pragma once

#include <memory>
#include <string>

#include "engine/audio/ClipRef.h"
#include "engine/core/Asset.h"

namespace engine {

// A sound: a name and how long it plays. The client's backend finds the samples by the name.
class AudioClip : public Asset {
public:
    AudioClip(std::string name, float length_seconds)
        : Asset(std::move(name)), length_(length_seconds) {}
    float length() const { return length_; }

private:
    float length_;
};

inline ClipRef make_clip(std::string name, float length_seconds) {
    return std::make_shared<AudioClip>(std::move(name), length_seconds);
}

}  // namespace engine
