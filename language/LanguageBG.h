#pragma once

#include <string>
#include <vector>

#include "engine/core/Reflection.h"

// On the languages panel: names each flag after its language and lights up the flag of the
// localization package's current language.
class LanguageBG : public engine::Component {
public:
    ENGINE_DESCRIBED(LanguageBG)

    std::vector<engine::Ref<engine::SceneObject>> Flag;

    void activated() override;

    static constexpr float current_alpha = 255.0f / 255.0f;
    static constexpr float other_alpha = 100.0f / 255.0f;

private:
    void draw_flag(engine::SceneObject& flag, const std::string& current_language) const;
};
