/*
 * Hands LanguageSetter and VideoAdScreen to the engine's type registry, one call for each class.
 */
#include "services/RegisterTypes.h"

#include "engine/core/Reflection.h"
#include "services/Localization.h"
#include "services/VideoAdScreen.h"

namespace services {

void register_services_types() {
    engine::register_type<LanguageSetter>();
    engine::register_type<VideoAdScreen>();
}

}  // namespace services
