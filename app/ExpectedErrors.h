#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace app {

// The engine error lines a console script says it expects (`expect-error TEXT`): any error line
// of the game's log that contains none of the expected texts fails the script, and so does an
// expected text that no error line ever contained.
class ExpectedErrors {
public:
    void expect(std::string text);
    // The error lines written since the previous call that no expectation covers.
    std::vector<std::string> unexpected_since_last(const engine::Log& log);
    // The expected texts that no error line has contained yet.
    std::vector<std::string> never_seen() const;

private:
    struct Expectation {
        std::string text;
        bool seen = false;
    };

    bool covers(const std::string& line);

    std::vector<Expectation> expectations_;
    std::size_t lines_read_ = 0;
};

}  // namespace app
