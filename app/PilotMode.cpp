/*
 * Turns a pilot mode into its command-line word and back; matching is case-sensitive, and unknown
 * words give nullopt.
 */
#include "app/PilotMode.h"

namespace app {

std::string_view pilot_mode_name(PilotMode mode) {
    return mode == PilotMode::precise ? "precise" : "human";
}

std::optional<PilotMode> pilot_mode_from_name(std::string_view name) {
    if (name == "human") return PilotMode::human;
    if (name == "precise") return PilotMode::precise;
    return std::nullopt;
}

}  // namespace app
