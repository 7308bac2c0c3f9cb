#pragma once

#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/Autopilot.h"
#include "app/GameSession.h"
#include "app/MissionAutopilot.h"

namespace app {

// The game played headless from launch to the menu scene, in fixed steps, with the autopilot in
// the player's place. Each event goes on a line of its own with the game time it happened at.
class PlayRun {
public:
    PlayRun(GameSession& session, std::ostream& out, int missions = 0);
    ~PlayRun();

    // 0 once the menu scene is reached and the missions asked for are played; 1 when the game
    // cannot start, quits first, or does not get there within its time.
    int run();

    // The same run a frame at a time, for a host that owns the loop (a browser page): start()
    // launches the game, each step() runs one frame and answers the exit code once it is over.
    // A run that cannot start answers its code at its first step.
    void start();
    std::optional<int> step();
    // At its end a run waits up to a few seconds for the analytics events still on their way;
    // a page, whose replies come only between frames, lets the game deliver them as it goes on.
    void set_waits_for_delivery(bool waits) { waits_for_delivery_ = waits; }

private:
    // Unscaled seconds since launch.
    double game_time() const;
    void report(const std::vector<std::string>& events);
    std::optional<int> step_to_menu();
    std::optional<int> step_missions();
    void report_summary();

    GameSession& session_;
    std::ostream& out_;
    int missions_;
    double launched_at_ = 0;
    std::optional<int> failed_start_;
    bool reached_menu_ = false;
    bool waits_for_delivery_ = true;
    std::unique_ptr<Autopilot> autopilot_;
    std::unique_ptr<MissionAutopilot> pilot_;
    double deadline_ = 0;
};

}  // namespace app
