#pragma once

#include <istream>
#include <ostream>
#include <string_view>

#include "app/ConsoleCommands.h"
#include "app/ExpectedErrors.h"
#include "app/GameSession.h"

namespace app {

// The automation console: reads commands one line at a time and prints what each answers. Blank
// lines and comments print nothing; everything else prints one line (or the entries of a
// listing and `end`). Failed expectations and error lines are counted for the exit code, and so
// is every error line of the game's log that the script did not announce with `expect-error`.
class Console {
public:
    Console(GameSession& session, std::ostream& out, ConsoleLimits limits = {})
        : session_(session), commands_(session, limits), out_(out) {}

    void run_line(std::string_view line);
    // Runs every line of the input, then fails for each announced error line that never came;
    // answers the exit code.
    int run(std::istream& in);

    // 1 once any expectation failed or any error line was printed, else 0.
    int exit_code() const { return failures_ > 0 ? 1 : 0; }
    int failures() const { return failures_; }

private:
    Reply expect(const SplitLine& line);
    Reply expect_error(const SplitLine& line);
    void report_unexpected_errors();
    void report_errors_that_never_came();
    void print(const Reply& reply);

    GameSession& session_;
    ConsoleCommands commands_;
    ExpectedErrors expected_errors_;
    std::ostream& out_;
    int line_number_ = 0;
    int failures_ = 0;
};

}  // namespace app
