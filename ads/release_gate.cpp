/*
 * Compares calendar dates and wraps the comparison in the step both gates share: a nonzero dev_rel
 * settles the finding before today's date is even copied in.
 */
#include "ads/release_gate.h"

#include "engine/prefs/PreferenceStore.h"
#include "startup/SavedGame.h"

namespace release_gate {

// The first part that differs decides, year before month before day: 1 January 2017 is past 28 May
// 2016 on the year alone. The release day itself counts as reached.
bool date_reached(const engine::CalendarDate& today, const engine::CalendarDate& expected) {
    if (today.year != expected.year) return today.year > expected.year;
    if (today.month != expected.month) return today.month > expected.month;
    return today.day >= expected.day;
}

ReleaseDateCheck::Finding ReleaseDateCheck::check(engine::PreferenceStore& prefs,
                                                  const engine::CalendarDate& today) {
    saved::dev_rel.write_when_absent(prefs);
    if (saved::dev_rel.get(prefs) != 0) return Finding::recorded;
    date = today.day;
    month = today.month;
    year = today.year;
    return release_date_reached() ? Finding::reached : Finding::ahead;
}

bool ReleaseDateCheck::release_date_reached() const {
    return date_reached({year, month, date}, {expected_year, expected_month, expected_date});
}

}  // namespace release_gate
