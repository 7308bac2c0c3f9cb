#pragma once

#include "app/desktop/Palette.h"
#include "engine/core/World.h"

namespace desktop {

// The soldiers as figures, as their figure looks pose them: legs that stride, a rifle raised
// while they fight and flashing as they shoot, a head and helmet, and a shadow under the living.
void draw_figures(const engine::World& world, const Palette& palette, DrawList& list);

}  // namespace desktop
