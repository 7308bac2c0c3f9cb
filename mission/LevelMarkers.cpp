/*
 * Registers the editor markers' size, which the two derived markers inherit.
 */
#include "mission/LevelMarkers.h"

ENGINE_DESCRIBE(LevelMarker) {
    t.field(ENGINE_NAMED(size));
}

ENGINE_DESCRIBE(EnemyGizmo) {
    t.based_on<LevelMarker>();
}

ENGINE_DESCRIBE(draw_gizmos) {
    t.based_on<LevelMarker>();
}
