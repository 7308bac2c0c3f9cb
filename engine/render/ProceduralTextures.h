#pragma once

#include <string_view>
#include <vector>

#include "engine/render/PictureFiles.h"

namespace engine::render {

// Surfaces made in code from noise, each tiling seamlessly: "grass", "dirt", "plaster" (a
// house front with a window), "roof", "stone" (a wall of blocks), "crate" (a planked box face),
// "camo" (uniform cloth), "skin", "metal", "concrete", and "glow" (a round light fading to
// black at its rim, to be added over what lies behind). Unknown names give plain grey.
Picture procedural_texture(std::string_view name, int size = 256);
// Every name above. The build paints them all into the art folder as "surface_<name>.png", so
// the first frame reads them rather than waiting for them to be painted.
std::vector<std::string_view> procedural_texture_names();

}  // namespace engine::render
