#pragma once

#include "engine/core/Scene.h"

// The debug weapon screen: the weapon pages on their own, with buttons that show them and move
// between the two debug scenes. Both "weapon_selection" and "test_weapon_selection" use it.
void build_weapon_debug_scene(engine::Scene& scene);
