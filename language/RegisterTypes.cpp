/*
 * Registers this folder's components with the engine's reflection; a new component type here needs
 * its own line in the function below.
 */
#include "language/RegisterTypes.h"

#include "engine/core/Reflection.h"
#include "language/ControlsHint.h"
#include "language/Langauge_Changer_UI_Text.h"
#include "language/LanguageBG.h"
#include "language/Language_Changer_Manager.h"

void register_language_types() {
    engine::register_type<Language_Changer_Manager>();
    engine::register_type<Langauge_Changer_UI_Text>();
    engine::register_type<LanguageBG>();
    engine::register_type<ControlsHint>();
}
