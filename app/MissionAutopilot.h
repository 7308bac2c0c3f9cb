#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/AdWatcher.h"
#include "app/HouseAdWatcher.h"
#include "app/MenuAutopilot.h"
#include "app/ScreenHands.h"
#include "engine/core/World.h"

namespace app {

struct MissionResult {
    int level = 0;
    bool won = false;
    int kills = 0;
    int head_shots = 0;
    int coins = 0;
    double seconds = 0;
};

// Plays missions as a person would, through the controls a person has: taps the start, pause,
// switch and end-panel buttons, turns with the look action toward the nearest enemy it can see,
// walks with the move actions and holds fire while the sights are on the enemy. Now and then it
// doubles a won mission's coins with a rewarded video; interstitials it closes.
class MissionAutopilot {
public:
    explicit MissionAutopilot(engine::World& world)
        : world_(world),
          hands_(world),
          menu_(world, hands_),
          ads_(world),
          house_ads_(world, hands_) {}

    // Sets this frame's input; answers a line for each mission that ended since the last look.
    std::vector<std::string> look();
    const std::vector<MissionResult>& results() const { return results_; }
    const AdWatcher& ads() const { return ads_; }
    const HouseAdWatcher& house_ads() const { return house_ads_; }

private:
    struct Target {
        engine::SceneObject* enemy = nullptr;
        glm::vec3 aim_point{0.0f};
        float distance = 0;
        bool visible = false;
    };

    void play_mission(std::vector<std::string>& events);
    void close_end_panels();
    bool is_active(std::string_view name) const;
    bool tap_when_active(std::string_view button);
    void fight();
    void reload_when_low(const engine::SceneObject& player);
    void use_items(const engine::SceneObject& player);
    std::optional<Target> nearest_enemy(const glm::vec3& eye) const;
    void aim_and_fire(const engine::SceneObject& eye, const Target& target);
    void move(const engine::SceneObject& player, const Target& target);
    void notice_when_stuck(const glm::vec3& position, bool walking);
    void release_controls();
    void pause_now_and_then();
    void note_end(std::vector<std::string>& events, bool won);
    double now() const;

    engine::World& world_;
    ScreenHands hands_;
    MenuAutopilot menu_;
    AdWatcher ads_;
    HouseAdWatcher house_ads_;
    int wins_ = 0;
    bool doubled_this_mission_ = false;
    std::vector<MissionResult> results_;
    std::optional<double> mission_started_at_;
    std::optional<double> ended_at_;
    double next_pause_at_ = 0;
    double next_strike_at_ = 0;
    glm::vec3 last_position_{0.0f};
    double last_check_at_ = 0;
    double side_step_until_ = 0;
    bool step_left_ = false;
};

std::string describe(const MissionResult& result, std::size_t number);

}  // namespace app
