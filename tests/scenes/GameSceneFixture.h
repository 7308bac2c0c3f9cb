#pragma once

#include <string>

#include "engine/core/World.h"
#include "engine/ui/Widgets.h"

// The game's own scenes on a store in memory, opened directly (no preloading) with the run-wide
// settings of a fresh launch, and a finger that presses buttons by name the way a player does.
class GameSceneFixture {
public:
    GameSceneFixture();

    // Opens a scene of the build list and runs its first frame.
    void open(const std::string& scene);
    // Clicks the button of the one showing object of that name; false when none is showing.
    bool press(const std::string& name);
    bool active(const std::string& name) const;
    engine::SceneObject& object(const std::string& name) const;
    void run_frames(int frames);
    void run_seconds(float seconds);
    // How many sounds of the clip have started since the fixture was made.
    int times_played(const std::string& clip);

    engine::World world;
};
