#include "services/Localization.h"

#include "engine/core/World.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/ui/Widgets.h"

namespace services {

namespace {
// The package keeps its choice under a key of its own, apart from the game's saved entries.
constexpr const char* stored_language_key = "localization_package_language";
}  // namespace

std::string Localization::current_language() const {
    return world_.prefs().get_string(stored_language_key, first_language);
}

void Localization::set_current_language(const std::string& name) {
    world_.prefs().set_string(stored_language_key, name);
}

}  // namespace services

ENGINE_DESCRIBE(LanguageSetter) {
    t.field(ENGINE_NAMED(language_name)).operation(ENGINE_NAMED(apply));
}

void LanguageSetter::created() {
    auto* button = sibling<engine::Button>();
    if (!button) return;
    // Added as a listener, not a scene binding, so the package has switched before the buttons'
    // other listeners hear of the press.
    button->on_click.add([self = engine::Ref<LanguageSetter>(this)] {
        if (self) self->apply();
    });
}

void LanguageSetter::apply() {
    world().service<services::Localization>().set_current_language(language_name);
}
