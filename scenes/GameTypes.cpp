/*
 * Calls each folder's registration function in turn, starting with the engine, the kit and the
 * services. A folder that gains its own registration function needs a call here, or its types stay
 * unknown by name.
 */
#include "scenes/GameTypes.h"

#include "ads/RegisterTypes.h"
#include "audio/RegisterTypes.h"
#include "engine/RegisterTypes.h"
#include "kit/RegisterTypes.h"
#include "language/RegisterTypes.h"
#include "menus/RegisterTypes.h"
#include "mission/RegisterTypes.h"
#include "scenes/RegisterTypes.h"
#include "services/RegisterTypes.h"
#include "startup/RegisterTypes.h"
#include "ui_fx/RegisterTypes.h"

void register_game_types() {
    engine::register_engine_types();
    kit::register_kit_types();
    services::register_services_types();
    register_language_types();
    register_startup_types();
    register_audio_types();
    register_ads_types();
    register_mission_types();
    register_menus_types();
    register_ui_fx_types();
    register_scenes_types();
}
