#pragma once

#include "engine/core/Reflection.h"

// Beside the HUD: switches on the win-report object the moment the mission is won, a second
// before the scoring raises the unlocked levels, so that the completion report on it still
// sees the level as the highest unlocked one.
class WinReport : public engine::Component {
public:
    ENGINE_DESCRIBED(WinReport)

    engine::Ref<engine::SceneObject> report;

    void game_is_ended(bool status);
};
