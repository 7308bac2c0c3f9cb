/*
 * Gathers the registration of engine, kit and game module types into one call for the tests, with
 * the engine first and this suite's module last.
 */
#include "tests/TestedTypes.h"

#include "ads/RegisterTypes.h"
#include "audio/RegisterTypes.h"
#include "engine/RegisterTypes.h"
#include "kit/RegisterTypes.h"
#include "mission/RegisterTypes.h"
#include "startup/RegisterTypes.h"
#include "ui_fx/RegisterTypes.h"

void register_tested_types() {
    engine::register_engine_types();
    kit::register_kit_types();
    register_startup_types();
    register_audio_types();
    register_ads_types();
    register_mission_types();
    register_ui_fx_types();
}
