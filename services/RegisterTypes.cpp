/*
 * Registers LanguageSetter with the engine; another described component needs its own line here.
 */
#include "services/RegisterTypes.h"

#include "engine/core/Reflection.h"
#include "services/Localization.h"

namespace services {

void register_services_types() {
    engine::register_type<LanguageSetter>();
}

}  // namespace services
