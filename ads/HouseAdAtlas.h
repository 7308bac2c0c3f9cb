#pragma once

#include <vector>

#include "engine/ui/Graphics.h"

// The icon atlas of a game's web space: 512x512 pixels, a 4x4 grid of 128x128 icons. Icon k
// (1-16) is the tile in row (k-1) div 4 from the top and column (k-1) mod 4 from the left.
constexpr int atlas_side = 512;
constexpr int atlas_icon_side = 128;

// Icon k's rectangle in texture coordinates (origin at the bottom-left).
engine::PixelRect atlas_icon_area(int k);

// The sixteen icons, icon k at index k - 1, each pivoting on its centre. An icon whose tile does
// not lie inside the picture (an atlas of the wrong size) is none.
std::vector<engine::SpriteRef> cut_atlas_icons(const engine::TextureRef& atlas);
