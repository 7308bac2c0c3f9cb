#pragma once

#include <istream>
#include <ostream>
#include <span>
#include <string_view>

#include "app/GameSession.h"

namespace app {

struct ProgramStreams {
    std::istream& in;
    std::ostream& out;
    std::ostream& err;
};

// The executable, given its arguments (without the program name): the console or a play run.
// Answers the exit code: 0 on success, 1 when the run failed, 2 for a command line it cannot use,
// 3 when another copy of the game holds the save.
int run_program(std::span<const std::string_view> arguments, const ProgramStreams& streams,
                std::string_view version, const SceneFiller& fill_build_list);

}  // namespace app
