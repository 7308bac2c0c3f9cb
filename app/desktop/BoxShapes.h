#pragma once

#include "app/desktop/Palette.h"
#include "engine/core/World.h"

namespace desktop {

// Every object that declares its looks as plain boxes (engine::BoxLook), drawn where it stands.
void draw_box_looks(const engine::World& world, const Palette& palette, DrawList& list);

}  // namespace desktop
