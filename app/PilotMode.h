#pragma once

#include <optional>
#include <string_view>

namespace app {

// How the autopilot fights: as a person would (it notices enemies late, turns at a hand's pace,
// misses now and then, looks around and takes cover), or with a machine's sure aim, for the
// checks that need a mission won.
enum class PilotMode { human, precise };

std::string_view pilot_mode_name(PilotMode mode);
std::optional<PilotMode> pilot_mode_from_name(std::string_view name);

}  // namespace app
