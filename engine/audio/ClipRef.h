#pragma once

#include <memory>

namespace engine {

// A sound as the components that hold one name it; what a clip is stands in AudioClip.h, for the
// files that make or play one.
class AudioClip;
using ClipRef = std::shared_ptr<AudioClip>;

}  // namespace engine
