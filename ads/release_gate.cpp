#include "ads/release_gate.h"

#include "engine/prefs/PreferenceStore.h"

namespace release_gate {

bool release_recorded(engine::PreferenceStore& prefs) {
    if (!prefs.has("dev_rel")) prefs.set_int("dev_rel", 0);
    return prefs.get_int("dev_rel") != 0;
}

bool date_reached(const engine::CalendarDate& today, const engine::CalendarDate& expected) {
    if (today.year != expected.year) return today.year > expected.year;
    if (today.month != expected.month) return today.month > expected.month;
    return today.day >= expected.day;
}

}  // namespace release_gate
