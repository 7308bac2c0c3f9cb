#pragma once

#include <vector>

#include "engine/core/Reflection.h"

class InGameGUI;

// Counts the mission's remaining time down on the game clock, so it stands still before the
// start button and while paused, and has the HUD show it after every change.
class MissionClock : public engine::Component {
public:
    ENGINE_DESCRIBED(MissionClock)

    engine::Ref<InGameGUI> ingame_gui;
    // Seconds per level, indexed by the level number; element 0 serves no level.
    std::vector<float> time_limits;

    void started() override;
    void frame() override;

private:
    bool running() const;
};
