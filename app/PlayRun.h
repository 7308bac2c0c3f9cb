#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "app/GameSession.h"

namespace app {

// The game played headless from launch to the menu scene, in fixed steps, with the autopilot in
// the player's place. Each event goes on a line of its own with the game time it happened at.
class PlayRun {
public:
    PlayRun(GameSession& session, std::ostream& out) : session_(session), out_(out) {}

    // 0 once the menu scene is reached; 1 when the game cannot start, quits first, or does not
    // get there within two minutes of game time.
    int run();

private:
    // Unscaled seconds since launch.
    double game_time() const;
    void report(const std::vector<std::string>& events);

    GameSession& session_;
    std::ostream& out_;
    double launched_at_ = 0;
};

}  // namespace app
