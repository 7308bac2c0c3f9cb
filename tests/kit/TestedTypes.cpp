/*
 * Registers the engine's types, then the kit's, in one call.
 */
#include "tests/TestedTypes.h"

#include "engine/RegisterTypes.h"
#include "kit/RegisterTypes.h"

void register_tested_types() {
    engine::register_engine_types();
    kit::register_kit_types();
}
