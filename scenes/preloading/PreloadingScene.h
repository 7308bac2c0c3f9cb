#pragma once

#include "engine/core/Scene.h"

// The first scene: the consent question, the five-second bar, the release-date gate.
void build_preloading_scene(engine::Scene& scene);
