/*
 * Gives this test program the engine's types alone.
 */
#include "tests/TestedTypes.h"

#include "engine/RegisterTypes.h"

void register_tested_types() {
    engine::register_engine_types();
}
