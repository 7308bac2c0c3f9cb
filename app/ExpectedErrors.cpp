/*
 * Sorts a log's error lines into expected and unexpected ones, resuming at lines_read_ so that a
 * later call judges only what was added since. That same reading marks expectations as seen, so
 * never_seen is only as current as the last unexpected_since_last.
 */
#include "app/ExpectedErrors.h"

namespace app {

void ExpectedErrors::expect(std::string text) {
    expectations_.push_back({std::move(text), false});
}

std::vector<std::string> ExpectedErrors::unexpected_since_last(const engine::Log& log) {
    const auto& lines = log.lines();
    // A cleared log starts over.
    if (lines_read_ > lines.size()) lines_read_ = 0;
    std::vector<std::string> unexpected;
    for (; lines_read_ < lines.size(); ++lines_read_) {
        const engine::LogLine& line = lines[lines_read_];
        // The level is tested first, so a debug line cannot mark an expectation as seen.
        if (line.level == engine::LogLevel::error && !covers(line.text)) {
            unexpected.push_back(line.text);
        }
    }
    return unexpected;
}

std::vector<std::string> ExpectedErrors::never_seen() const {
    std::vector<std::string> texts;
    for (const Expectation& expectation : expectations_) {
        if (!expectation.seen) texts.push_back(expectation.text);
    }
    return texts;
}

bool ExpectedErrors::covers(const std::string& line) {
    bool covered = false;
    // No early exit: one line marks all the expectations it contains.
    for (Expectation& expectation : expectations_) {
        if (line.find(expectation.text) == std::string::npos) continue;
        expectation.seen = true;
        covered = true;
    }
    return covered;
}

}  // namespace app
