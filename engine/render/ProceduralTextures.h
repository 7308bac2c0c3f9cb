#pragma once

#include <string_view>

#include "engine/render/PictureFiles.h"

namespace engine::render {

// Surfaces made in code from noise, each tiling seamlessly: "grass", "dirt", "plaster" (a
// house front with a window), "roof", "stone" (a wall of blocks), "crate" (a planked box face),
// "camo" (uniform cloth), "skin", "metal", "concrete", and "glow" (a round light fading to
// black at its rim, to be added over what lies behind). Unknown names give plain grey.
Picture procedural_texture(std::string_view name, int size = 256);

}  // namespace engine::render
