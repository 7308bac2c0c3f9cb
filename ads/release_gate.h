#pragma once

#include "engine/app/AppFacts.h"

namespace engine {
class PreferenceStore;
}

// The release date check both gate components share. "dev_rel" remembers that the date was
// reached once, so the gate stays open even if the device clock is set back.
namespace release_gate {

// Writes "dev_rel" = 0 when absent; true when it already records a release.
bool release_recorded(engine::PreferenceStore& prefs);
bool date_reached(const engine::CalendarDate& today, const engine::CalendarDate& expected);

}  // namespace release_gate
