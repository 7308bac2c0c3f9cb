#pragma once

#include "engine/core/Reflection.h"
#include "engine/ui/Graphics.h"

// Level-design markers: a sphere drawn at the object's position in the scene editor only. The
// running game draws nothing for them.
class LevelMarker : public engine::Component {
public:
    ENGINE_DESCRIBED(LevelMarker)

    float size = 0.4f;
    engine::Color color = engine::colors::white;
};

class EnemyGizmo : public LevelMarker {
public:
    ENGINE_DESCRIBED(EnemyGizmo)
};

class draw_gizmos : public LevelMarker {
public:
    ENGINE_DESCRIBED(draw_gizmos)
};
