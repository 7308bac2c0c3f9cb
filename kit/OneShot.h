#pragma once

#include "engine/audio/ClipRef.h"
#include "engine/core/Component.h"

namespace kit {

// Plays a clip once from the component's object, through the audio source beside it. Without a
// clip or a source nothing sounds: a scene that gives the kit no sounds fights in silence.
void play_one_shot(const engine::Component& from, const engine::ClipRef& clip, float volume);

}  // namespace kit
