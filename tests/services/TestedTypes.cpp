/*
 * Registers the engine's types first, then those of the services.
 */
#include "tests/TestedTypes.h"

#include "engine/RegisterTypes.h"
#include "services/RegisterTypes.h"

void register_tested_types() {
    engine::register_engine_types();
    services::register_services_types();
}
