/*
 * Drives a whole game session frame by frame and turns its outcome into an exit code. After a
 * launch, one autopilot looks at the game before each frame until the menu scene is active; then a
 * mission autopilot takes over until enough results are in. Each step answers nothing while the
 * run goes on and a code when it is over, so the same steps serve the blocking loop and a host
 * with its own loop. start must come before the first step, and stepping should stop at the first
 * code.
 */
#include "app/PlayRun.h"

#include <iomanip>
#include <sstream>

#include "app/WebSummary.h"
#include "contracts/SceneNames.h"
#include "engine/prefs/PreferenceStore.h"

namespace app {

namespace {

constexpr const char* goal_scene = scene_names::main_menu;
// Seconds since launch on the unscaled clock, which the run allows for reaching the menu.
constexpr double give_up_after = 120.0;
// A mission's clock runs out within minutes; this bounds a run whose missions never end.
constexpr double most_seconds_per_mission = 900.0;

// Fixed notation with two decimals, so 7 becomes "7.00" and 12.346 becomes "12.35".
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

PlayRun::PlayRun(GameSession& session, std::ostream& out, int missions)
    : session_(session), out_(out), missions_(missions) {}

PlayRun::~PlayRun() = default;

int PlayRun::run() {
    start();
    for (;;) {
        if (const std::optional<int> code = step()) return *code;
    }
}

void PlayRun::start() {
    engine::World& world = session_.world();
    std::string why;
    if (!session_.launch(why)) {
        out_ << "cannot start the game: " << why << '\n';
        // Kept for the first step to answer, since start returns nothing. It also keeps step away
        // from autopilot_, which is still null after a failed launch.
        failed_start_ = 1;
        return;
    }
    // Read after the launch, so that game_time and both time limits count from here.
    launched_at_ = world.clock().unscaled_time_precise();
    if (const std::string warning = world.prefs().warning(); !warning.empty()) {
        out_ << warning << '\n';
    }
    autopilot_ = std::make_unique<Autopilot>(world);
}

std::optional<int> PlayRun::step() {
    if (failed_start_) return failed_start_;
    if (!reached_menu_) return step_to_menu();
    const std::optional<int> code = step_missions();
    if (code) {
        engine::World& world = session_.world();
        // Delivery comes before the web summary, so the summary is written once the waiting is
        // over. A run that ends before the menu reaches neither.
        if (waits_for_delivery_) deliver_waiting_events(world);
        for (const std::string& line : web_summary(world)) out_ << line << '\n';
    }
    return code;
}

std::optional<int> PlayRun::step_to_menu() {
    engine::World& world = session_.world();
    report(autopilot_->look());
    if (world.active_scene().name() == goal_scene) {
        out_ << goal_scene << " reached at " << seconds_text(game_time()) << " s\n";
        reached_menu_ = true;
        if (missions_ > 0) {
            pilot_ = std::make_unique<MissionAutopilot>(world, session_.pilot_mode());
            // One budget for all missions together, counted from now: with the menu reached at 20
            // s and 3 missions, the deadline is 20 + 2700 = 2720 s. A long mission may use time
            // that a short one left.
            deadline_ = game_time() + most_seconds_per_mission * missions_;
        }
        // Goes on to the missions without running a frame in between. reached_menu_ is set by now,
        // so this recurses only once, and the inner call does the closing output.
        return step();
    }
    if (world.quit_requested() || session_.window_closed() || game_time() >= give_up_after) {
        // A person who closes the window has not seen the game fail.
        if (session_.window_closed()) return 0;
        out_ << "gave up: " << goal_scene << " not reached after " << seconds_text(game_time())
             << " s of game time" << (world.quit_requested() ? " (the game quit)" : "")
             << "; the active scene is " << world.active_scene().name() << '\n';
        return 1;
    }
    session_.run_frame(session_.play_step());
    return std::nullopt;
}

// The missions asked for, after the menu: the exit code once they are played or given up.
std::optional<int> PlayRun::step_missions() {
    if (!pilot_) return 0;
    engine::World& world = session_.world();
    // Tested before the closed window and the deadline, so a last mission that ends just as time
    // runs out still counts as a full run.
    if (pilot_->results().size() >= static_cast<std::size_t>(missions_)) {
        report_summary();
        return 0;
    }
    if (session_.window_closed()) return 0;
    if (world.quit_requested() || game_time() >= deadline_) {
        out_ << "gave up: " << pilot_->results().size() << " of " << missions_
             << " missions played after " << seconds_text(game_time()) << " s\n";
        return 1;
    }
    // The look comes first because it sets the input that the following frame plays with. A
    // mission that ends in this look is counted at the next step.
    report(pilot_->look());
    session_.run_frame(session_.play_step());
    return std::nullopt;
}

void PlayRun::report_summary() {
    int won = 0, kills = 0, head_shots = 0, coins = 0;
    for (const MissionResult& result : pilot_->results()) {
        won += result.won ? 1 : 0;
        kills += result.kills;
        head_shots += result.head_shots;
        coins += result.coins;
    }
    // A look adds at most one result, so there are exactly missions_ results here and the
    // difference is the number lost: 3 missions with 2 won give 1 lost.
    out_ << "summary: " << missions_ << " missions, " << won << " won, " << missions_ - won
         << " lost, " << kills << " kills, " << head_shots << " head shots, " << coins
         << " coins paid, " << counted(pilot_->ads().ads_seen(), "ad") << " shown, "
         << counted(pilot_->ads().rewards_paid(), "reward") << " paid\n";
}

double PlayRun::game_time() const {
    return session_.world().clock().unscaled_time_precise() - launched_at_;
}

void PlayRun::report(const std::vector<std::string>& events) {
    for (const std::string& event : events) {
        out_ << '[' << seconds_text(game_time()) << " s] " << event << '\n';
    }
    // Flushed at every look, with or without events, so that the output can be followed while the
    // game runs.
    out_.flush();
}

}  // namespace app
