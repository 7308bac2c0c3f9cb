#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/ConsoleText.h"
#include "app/GameSession.h"
#include "app/MissionAutopilot.h"
#include "engine/core/Reflection.h"

namespace app {

// What one command printed: normally one line; `prefs`, `log`, `sounds` and `analytics` print one
// line per entry and then `end`.
struct Reply {
    std::vector<std::string> lines;
    bool failed = false;

    static Reply ok() { return {{"ok"}, false}; }
    static Reply answer(std::string line) { return {{std::move(line)}, false}; }
    static Reply error(std::string why) { return {{"error: " + std::move(why)}, true}; }
};

// How much game time one command may run, so that a mistyped number ends in an error line
// instead of a run that lasts for days.
struct ConsoleLimits {
    int most_frames = 216000;      // an hour of play at 60 frames a second
    double most_seconds = 3600.0;  // `seconds` and the wait of `wait-scene`
};

// The console's commands, each run on the session's world. A wrong line never throws: it
// answers with an error reply that says what was wrong.
class ConsoleCommands {
public:
    explicit ConsoleCommands(GameSession& session, ConsoleLimits limits = {})
        : session_(session), limits_(limits) {}

    // The first word names the command, the rest are its arguments.
    Reply run(std::span<const Word> words);

private:
    using Args = std::span<const Word>;
    struct Command {
        std::string_view name;
        std::string_view usage;
        std::size_t min_args;
        std::size_t max_args;
        bool needs_launch;
        Reply (ConsoleCommands::*run)(Args);
    };
    static const std::vector<Command>& commands();
    static std::string command_names();

    engine::World& world() { return session_.world(); }
    // Runs frames until `done` holds or the seconds of unscaled time have passed.
    bool run_until(double seconds, const std::function<bool()>& done);

    Reply reset(Args args);
    Reply launch(Args args);
    Reply frames(Args args);
    Reply seconds(Args args);
    Reply wait_scene(Args args);
    Reply scene(Args args);
    Reply call(Args args);
    std::optional<engine::Value> call_argument(const engine::OperationInfo& operation, Args args,
                                               std::string& why);
    Reply get(Args args);
    Reply set(Args args);
    Reply active(Args args);
    Reply activate(Args args);
    Reply deactivate(Args args);
    Reply set_active(Args args, bool active);
    Reply text(Args args);
    Reply fill(Args args);
    Reply press(Args args);
    Reply press_drawn(const std::string& name);
    Reply tap(Args args);
    Reply pref(Args args);
    Reply pref_set(Args args);
    Reply prefs(Args args);
    Reply timescale(Args args);
    Reply log(Args args);
    Reply sounds(Args args);
    Reply analytics(Args args);
    Reply wait_web(Args args);
    Reply network(Args args);
    Reply platform(Args args);
    Reply today(Args args);
    Reply seed(Args args);
    Reply autopilot(Args args);
    Reply screenshot(Args args);
    Reply ad(Args args);

    // One frame, with the autopilot's hands on the controls when it is on.
    void step();

    GameSession& session_;
    ConsoleLimits limits_;
    std::unique_ptr<MissionAutopilot> autopilot_;
    PilotMode autopilot_mode_ = PilotMode::human;
};

}  // namespace app
