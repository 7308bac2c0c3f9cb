#pragma once

#include <functional>
#include <istream>
#include <memory>
#include <ostream>
#include <span>
#include <string>
#include <string_view>

#include "app/FrontEnd.h"
#include "app/GameSession.h"
#include "app/Options.h"

namespace app {

struct ProgramStreams {
    std::istream& in;
    std::ostream& out;
    std::ostream& err;
};

// Opens the game's window on a session; left empty where the game has no desktop client.
struct WindowOpener {
    // Whether there is a display to open a window on.
    std::function<bool()> display_present;
    // Nullptr, saying why, when no window can be opened.
    std::function<std::unique_ptr<FrontEnd>(GameSession&, std::string& why)> open;
};

// What a session of these options is set up with; a play run's log lines go to `err`.
SessionSettings session_settings(const Options& options, std::ostream& err);

// The executable, given its arguments (without the program name): the console or a play run,
// headless or in a window. Answers the exit code: 0 on success, 1 when the run failed, 2 for a
// command line it cannot use, 3 when another copy of the game holds the save.
int run_program(std::span<const std::string_view> arguments, const ProgramStreams& streams,
                std::string_view version, const SceneFiller& fill_build_list,
                const WindowOpener& window = {});

}  // namespace app
