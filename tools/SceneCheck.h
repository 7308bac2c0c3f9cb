#pragma once

#include <string>
#include <vector>

#include "engine/scenes/SceneCheck.h"

struct SceneCheckResult {
    std::string scene;
    engine::SceneCheckReport report;
};

// Builds every scene of the game's build list, each in a world of its own that opened the
// first scene before (so the objects it keeps across loads are there, as in the game), and
// follows every binding and declared message of it to its receiver.
std::vector<SceneCheckResult> check_game_scenes();
