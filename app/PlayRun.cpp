#include "app/PlayRun.h"

#include <iomanip>
#include <sstream>

#include "app/Autopilot.h"

namespace app {

namespace {

constexpr const char* goal_scene = "main_menu";
constexpr double give_up_after = 120.0;

std::string seconds_text(double seconds) {
    std::ostringstream text;
    text << std::fixed << std::setprecision(2) << seconds;
    return text.str();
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
    Autopilot autopilot(world);
    for (;;) {
        report(autopilot.look());
        const std::string& scene = world.active_scene().name();
        if (scene == goal_scene) {
            out_ << goal_scene << " reached at " << seconds_text(game_time()) << " s\n";
            return 0;
        }
        if (world.quit_requested() || game_time() >= give_up_after) break;
        world.run_frame();
    }
    out_ << "gave up: " << goal_scene << " not reached after " << seconds_text(game_time())
         << " s of game time" << (world.quit_requested() ? " (the game quit)" : "")
         << "; the active scene is " << world.active_scene().name() << '\n';
    return 1;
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
