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
    PlayRun(GameSession& session, std::ostream& out, int missions = 0)
        : session_(session), out_(out), missions_(missions) {}

    // 0 once the menu scene is reached and the missions asked for are played; 1 when the game
    // cannot start, quits first, or does not get there within its time.
    int run();

private:
    // Unscaled seconds since launch.
    double game_time() const;
    void report(const std::vector<std::string>& events);
    int play_missions();

    GameSession& session_;
    std::ostream& out_;
    int missions_;
    double launched_at_ = 0;
};

}  // namespace app
