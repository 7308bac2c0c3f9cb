#pragma once

#include "engine/core/Reflection.h"
#include "engine/ui/Widgets.h"
#include "kit/PlayerHealth.h"

// On the mission failed panel: says what lost the mission (the player killed, or the clock run
// out) and the mission's figures, as the success panel shows them, each time the panel shows.
class LossReport : public engine::Component {
public:
    ENGINE_DESCRIBED(LossReport)

    // Authored in English, shown in the selected language.
    static constexpr const char* killed_words = "You were killed in action";
    static constexpr const char* out_of_time_words = "Time ran out";

    engine::Ref<kit::PlayerHealth> player;
    engine::Ref<engine::Text> cause_text;
    engine::Ref<engine::Text> enemies_killed_text;

    void activated() override;
};
