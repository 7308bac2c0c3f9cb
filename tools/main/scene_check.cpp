// Builds every scene of the game and follows each binding and declared message to its receiver;
// CTest runs it, so a binding or message that misses its receiver fails the build's tests.
#include <iostream>

#include "tools/SceneCheck.h"

int main() {
    int bindings = 0;
    int messages = 0;
    std::size_t problems = 0;
    const std::vector<SceneCheckResult> results = check_game_scenes();
    for (const SceneCheckResult& result : results) {
        for (const std::string& problem : result.report.problems) {
            std::cerr << result.scene << ": " << problem << "\n";
        }
        problems += result.report.problems.size();
        bindings += result.report.bindings_resolved;
        messages += result.report.messages_resolved;
        std::cout << result.scene << ": " << result.report.bindings_resolved << " bindings and "
                  << result.report.messages_resolved << " messages resolved\n";
    }
    std::cout << results.size() << " scenes: " << bindings << " bindings and " << messages
              << " messages resolved, " << problems << " problems\n";
    return problems == 0 ? 0 : 1;
}
