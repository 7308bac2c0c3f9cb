#pragma once

#include <istream>
#include <ostream>
#include <string_view>

#include "app/ConsoleCommands.h"
#include "app/GameSession.h"

namespace app {

// The automation console: reads commands one line at a time and prints what each answers. Blank
// lines and comments print nothing; everything else prints one line (or the entries of a
// listing and `end`). Failed expectations and error lines are counted for the exit code.
class Console {
public:
    Console(GameSession& session, std::ostream& out, ConsoleLimits limits = {})
        : commands_(session, limits), out_(out) {}

    void run_line(std::string_view line);
    // Runs every line of the input; answers the exit code.
    int run(std::istream& in);

    // 1 once any expectation failed or any error line was printed, else 0.
    int exit_code() const { return failures_ > 0 ? 1 : 0; }
    int failures() const { return failures_; }

private:
    Reply expect(const SplitLine& line);
    void print(const Reply& reply);

    ConsoleCommands commands_;
    std::ostream& out_;
    int line_number_ = 0;
    int failures_ = 0;
};

}  // namespace app
