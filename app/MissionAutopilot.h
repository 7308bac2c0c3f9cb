#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/AdWatcher.h"
#include "app/Fighter.h"
#include "app/HouseAdWatcher.h"
#include "app/MenuAutopilot.h"
#include "app/PilotMode.h"
#include "app/ScreenHands.h"
#include "engine/core/World.h"

class InGameGUI;

namespace app {

// Why a mission was lost.
enum class Loss { none, enemy_fire, clock };

struct MissionResult {
    int level = 0;
    bool won = false;
    Loss lost_to = Loss::none;
    int kills = 0;
    int head_shots = 0;
    int humvees = 0;
    int helis = 0;
    int coins = 0;
    // Game time from the start button to the result, pauses left out.
    double seconds = 0;
};

// Plays missions as a person would, through the controls a person has: taps the start, pause,
// switch and end-panel buttons and leaves the fighting to its fighter (see Fighter.h), which
// plays as a person or with a machine's sure aim. Now and then it doubles a won mission's coins
// with a rewarded video; interstitials it closes.
class MissionAutopilot {
public:
    explicit MissionAutopilot(engine::World& world, PilotMode mode = PilotMode::human)
        : world_(world),
          hands_(world),
          menu_(world, hands_),
          ads_(world),
          house_ads_(world, hands_),
          fighter_(make_fighter(mode, world, hands_)),
          restocks_after_loss_(mode == PilotMode::human) {}

    // Sets this frame's input; answers a line for each mission that ended since the last look.
    std::vector<std::string> look();
    const std::vector<MissionResult>& results() const { return results_; }
    const AdWatcher& ads() const { return ads_; }
    const HouseAdWatcher& house_ads() const { return house_ads_; }

private:
    void play_mission(std::vector<std::string>& events);
    void start_mission();
    void close_end_panels();
    void pause_now_and_then();
    void note_result();
    void note_end(std::vector<std::string>& events, bool won);
    double now() const;

    engine::World& world_;
    ScreenHands hands_;
    MenuAutopilot menu_;
    AdWatcher ads_;
    HouseAdWatcher house_ads_;
    std::unique_ptr<Fighter> fighter_;
    engine::Ref<InGameGUI> gui_;
    // A person who lost goes back to the menu to stock up before the next try; the precise
    // autopilot tries again at once.
    bool restocks_after_loss_;
    int wins_ = 0;
    bool doubled_this_mission_ = false;
    std::vector<MissionResult> results_;
    // Game time (scaled) at the start button, and the result once it is known.
    std::optional<double> mission_started_at_;
    std::optional<MissionResult> decided_;
    std::optional<double> ended_at_;
    double next_pause_at_ = 0;
};

std::string describe(const MissionResult& result, std::size_t number);

}  // namespace app
