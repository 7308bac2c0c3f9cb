/*
 * Describes the component's one field, Radar, to the engine by name.
 */
#include "mission/RadarHandler.h"

ENGINE_DESCRIBE(RadarHandler) {
    t.field(ENGINE_NAMED(Radar));
}
