/*
 * Registers the engine, startup, audio and ads types; a test program links one such definition.
 */
#include "tests/TestedTypes.h"

#include "ads/RegisterTypes.h"
#include "audio/RegisterTypes.h"
#include "engine/RegisterTypes.h"
#include "startup/RegisterTypes.h"

void register_tested_types() {
    engine::register_engine_types();
    register_startup_types();
    register_audio_types();
    register_ads_types();
}
