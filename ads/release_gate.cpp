#include "ads/release_gate.h"

#include "contracts/SavedGame.h"
#include "engine/prefs/PreferenceStore.h"

namespace release_gate {

bool release_recorded(engine::PreferenceStore& prefs) {
    saved::dev_rel.write_when_absent(prefs);
    return saved::dev_rel.get(prefs) != 0;
}

bool date_reached(const engine::CalendarDate& today, const engine::CalendarDate& expected) {
    if (today.year != expected.year) return today.year > expected.year;
    if (today.month != expected.month) return today.month > expected.month;
    return today.day >= expected.day;
}

}  // namespace release_gate
