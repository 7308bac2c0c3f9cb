#pragma once

#include "engine/core/World.h"

// Opens the real mission scene the way a returning player meets it (no tutorials), behind its
// start panel.
void open_mission(engine::World& world);
