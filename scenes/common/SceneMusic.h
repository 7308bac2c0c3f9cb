#pragma once

#include <string>

#include "engine/core/Scene.h"

// The music of a scene: a looping track from an object of its own, under the music setting
// (muted with it, silent at a music volume of 0, as loud as its volume times `share`).
namespace scene_music {

struct Track {
    std::string clip;
    float seconds = 0.0f;
    // Below 1 the track sits under the scene's other sounds.
    float share = 1.0f;
};

engine::SceneObject& speaker(engine::Scene& scene, const std::string& name, const Track& track);

}  // namespace scene_music
