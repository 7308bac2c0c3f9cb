#include "mission/LevelMarkers.h"

ENGINE_DESCRIBE(EnemyGizmo) {
    t.field("size", &EnemyGizmo::size);
}

ENGINE_DESCRIBE(draw_gizmos) {
    t.field("size", &draw_gizmos::size);
}
