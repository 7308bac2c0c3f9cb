#include "app/MissionAutopilot.h"

#include <cstdio>

#include "app/Battlefield.h"
#include "contracts/GameTags.h"
#include "contracts/SavedGame.h"
#include "contracts/SceneNames.h"
#include "kit/PlayerHealth.h"
#include "mission/GameManager.h"
#include "mission/InGameGUI.h"

namespace app {

namespace {

constexpr double seconds_between_pauses = 45.0;
// Every third won mission the autopilot watches a video to double its coins.
constexpr int wins_per_double_coins = 3;

const char* loss_text(Loss loss) {
    switch (loss) {
        case Loss::enemy_fire:
            return " to enemy fire";
        case Loss::clock:
            return " to the clock";
        case Loss::none:
            break;
    }
    return "";
}

}  // namespace

double MissionAutopilot::now() const {
    return world_.clock().unscaled_time_precise();
}

std::vector<std::string> MissionAutopilot::look() {
    std::vector<std::string> events;
    if (ads_.look(events)) return events;
    if (house_ads_.look(events)) return events;
    const std::string& scene = world_.active_scene().name();
    if (scene == scene_names::main_menu) {
        release_controls(world_);
        for (std::string& event : menu_.look()) events.push_back(std::move(event));
    } else if (scene == scene_names::mission) {
        play_mission(events);
    }
    return events;
}

// The HUD is looked up again only when the scene that held it is gone.
void MissionAutopilot::play_mission(std::vector<std::string>& events) {
    if (!gui_) gui_ = world_.find_component<InGameGUI>();
    InGameGUI* gui = gui_.get();
    if (!gui) return;
    if (gui->is_game_ended) {
        release_controls(world_);
        if (!decided_) note_result();
        // The end sequence shows its panel, with the coins paid, a second after the result.
        const bool won = hands_.is_active("level_success_panel");
        if (!ended_at_ && (won || hands_.is_active("level_fail_panel"))) note_end(events, won);
        close_end_panels();
        return;
    }
    ended_at_.reset();
    decided_.reset();
    doubled_this_mission_ = false;
    if (hands_.tap_when_active("start_button")) {
        start_mission();
        return;
    }
    if (hands_.tap_when_active("resume_button")) return;
    if (hands_.is_active("TutSecondLevel") && hands_.tap_when_active("WeaponSwitchButton")) return;
    // A pause switches auto-shoot off; a player who chose it switches it back on.
    if (!gui->Active && saved::AutoShoot.get(world_.prefs()) != 0 &&
        hands_.tap_when_active("AutoShootButton")) {
        return;
    }
    pause_now_and_then();
    fighter_->fight();
}

void MissionAutopilot::start_mission() {
    mission_started_at_ = world_.clock().scaled_time_precise();
    next_pause_at_ = now() + seconds_between_pauses;
    fighter_->mission_started();
}

// Gift, armour and prompt panels stand over the end panel until they are closed; the autopilot
// declines to rate and to share.
void MissionAutopilot::close_end_panels() {
    for (const char* close : {"ok_button", "no_button", "close_button"}) {
        if (hands_.tap_when_active(close)) return;
    }
    if (!doubled_this_mission_ && wins_ % wins_per_double_coins == 0 &&
        hands_.tap_when_active("double_coins_button")) {
        doubled_this_mission_ = true;
        return;
    }
    if (hands_.tap_when_active("next_button")) return;
    if (restocks_after_loss_ && hands_.tap_when_active("home_button")) return;
    hands_.tap_when_active("restart_button");
}

void MissionAutopilot::pause_now_and_then() {
    if (now() < next_pause_at_) return;
    next_pause_at_ = now() + seconds_between_pauses;
    release_controls(world_);
    hands_.tap_when_active("PauseButton");
}

// The moment the result is known: how long the fight lasted and, for a loss, what ended it.
void MissionAutopilot::note_result() {
    InGameGUI* gui = gui_.get();
    MissionResult result;
    result.level = GameManager::level_no;
    result.won = gui && gui->game_status;
    if (!result.won) {
        const engine::SceneObject* player = find_player(world_);
        const auto* health = player ? player->get<kit::PlayerHealth>() : nullptr;
        result.lost_to = health && health->is_dead() ? Loss::enemy_fire : Loss::clock;
    }
    if (mission_started_at_) {
        result.seconds = world_.clock().scaled_time_precise() - *mission_started_at_;
    }
    decided_ = result;
}

void MissionAutopilot::note_end(std::vector<std::string>& events, bool won) {
    ended_at_ = now();
    if (won) ++wins_;
    InGameGUI* gui = gui_.get();
    MissionResult result = decided_.value_or(MissionResult{});
    result.kills = GameManager::soldier_killed;
    result.head_shots = GameManager::head_shot_count;
    result.humvees = GameManager::humvee_destroyed;
    result.helis = GameManager::heli_destroyed;
    result.coins = won && gui ? gui->total_coins : 0;
    results_.push_back(result);
    events.push_back(describe(result, results_.size()));
}

std::string describe(const MissionResult& result, std::size_t number) {
    char line[192];
    std::snprintf(line, sizeof line,
                  "mission %zu: level %d %s%s, kills %d, head shots %d, humvees %d, helis %d, "
                  "coins %d, %.1f s",
                  number, result.level, result.won ? "won" : "lost", loss_text(result.lost_to),
                  result.kills, result.head_shots, result.humvees, result.helis, result.coins,
                  result.seconds);
    return line;
}

}  // namespace app
