#include "mission/RadarHandler.h"

ENGINE_DESCRIBE(RadarHandler) {
    t.field("Radar", &RadarHandler::Radar);
}
