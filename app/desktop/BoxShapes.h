#pragma once

#include "app/desktop/Looks.h"
#include "engine/core/World.h"

namespace desktop {

// Every object that declares its looks as plain boxes (kit::BoxLooks), drawn where it stands.
void draw_box_looks(const engine::World& world, const Looks& looks, DrawList& list);

}  // namespace desktop
