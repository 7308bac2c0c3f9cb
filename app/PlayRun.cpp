#include "app/PlayRun.h"

#include <iomanip>
#include <sstream>

#include "app/Autopilot.h"
#include "app/MissionAutopilot.h"
#include "app/WebSummary.h"
#include "contracts/SceneNames.h"
#include "engine/prefs/PreferenceStore.h"

namespace app {

namespace {

constexpr const char* goal_scene = scene_names::main_menu;
constexpr double give_up_after = 120.0;
// A mission's clock runs out within minutes; this bounds a run whose missions never end.
constexpr double most_seconds_per_mission = 900.0;

std::string seconds_text(double seconds) {
    std::ostringstream text;
    text << std::fixed << std::setprecision(2) << seconds;
    return text.str();
}

// "1 ad", "13 ads".
std::string counted(int count, const std::string& thing) {
    return std::to_string(count) + " " + thing + (count == 1 ? "" : "s");
}

}  // namespace

int PlayRun::run() {
    engine::World& world = session_.world();
    std::string why;
    if (!session_.launch(why)) {
        out_ << "cannot start the game: " << why << '\n';
        return 1;
    }
    launched_at_ = world.clock().unscaled_time_precise();
    if (const std::string warning = world.prefs().warning(); !warning.empty()) {
        out_ << warning << '\n';
    }
    Autopilot autopilot(world);
    for (;;) {
        report(autopilot.look());
        const std::string& scene = world.active_scene().name();
        if (scene == goal_scene) {
            out_ << goal_scene << " reached at " << seconds_text(game_time()) << " s\n";
            const int result = play_missions();
            deliver_waiting_events(world);
            for (const std::string& line : web_summary(world)) out_ << line << '\n';
            return result;
        }
        if (world.quit_requested() || session_.window_closed() || game_time() >= give_up_after) {
            break;
        }
        session_.run_frame(session_.play_step());
    }
    // A person who closes the window has not seen the game fail.
    if (session_.window_closed()) return 0;
    out_ << "gave up: " << goal_scene << " not reached after " << seconds_text(game_time())
         << " s of game time" << (world.quit_requested() ? " (the game quit)" : "")
         << "; the active scene is " << world.active_scene().name() << '\n';
    return 1;
}

int PlayRun::play_missions() {
    if (missions_ <= 0) return 0;
    engine::World& world = session_.world();
    MissionAutopilot pilot(world, session_.pilot_mode());
    const double deadline = game_time() + most_seconds_per_mission * missions_;
    while (pilot.results().size() < static_cast<std::size_t>(missions_)) {
        if (session_.window_closed()) return 0;
        if (world.quit_requested() || game_time() >= deadline) {
            out_ << "gave up: " << pilot.results().size() << " of " << missions_
                 << " missions played after " << seconds_text(game_time()) << " s\n";
            return 1;
        }
        report(pilot.look());
        session_.run_frame(session_.play_step());
    }
    int won = 0, kills = 0, head_shots = 0, coins = 0;
    for (const MissionResult& result : pilot.results()) {
        won += result.won ? 1 : 0;
        kills += result.kills;
        head_shots += result.head_shots;
        coins += result.coins;
    }
    out_ << "summary: " << missions_ << " missions, " << won << " won, " << missions_ - won
         << " lost, " << kills << " kills, " << head_shots << " head shots, " << coins
         << " coins paid, " << counted(pilot.ads().ads_seen(), "ad") << " shown, "
         << counted(pilot.ads().rewards_paid(), "reward") << " paid\n";
    return 0;
}

double PlayRun::game_time() const {
    return session_.world().clock().unscaled_time_precise() - launched_at_;
}

void PlayRun::report(const std::vector<std::string>& events) {
    for (const std::string& event : events) {
        out_ << '[' << seconds_text(game_time()) << " s] " << event << '\n';
    }
    out_.flush();
}

}  // namespace app
