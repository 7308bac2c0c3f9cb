#pragma once

#include <string>

#include "engine/core/Reflection.h"

namespace engine {
class World;
}

namespace services {

// Our stand-in for the platform's localization package: it knows which language it is set to,
// by the language's name, and remembers it between runs the way the package does on a device.
class Localization {
public:
    explicit Localization(engine::World& world) : world_(world) {}

    std::string current_language() const;
    void set_current_language(const std::string& name);

    // The package's language before any set-language button was pressed.
    static constexpr const char* first_language = "English";

private:
    engine::World& world_;
};

}  // namespace services

// The package's set-language component: on a button, it switches the package to its language
// when the button is pressed.
class LanguageSetter : public engine::Component {
public:
    ENGINE_DESCRIBED(LanguageSetter)
    std::string language_name;

    void created() override;
    void apply();
};
