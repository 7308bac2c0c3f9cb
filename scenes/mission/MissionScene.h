#pragma once

#include "engine/core/Scene.h"

// The one mission scene; the level number decides what is played in it.
void build_mission_scene(engine::Scene& scene);
