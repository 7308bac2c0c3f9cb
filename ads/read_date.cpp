/*
 * Runs the shared release check as each gate component is created and turns its finding into that
 * class's own static flag. When the date is found reached for the first time, dev_rel is also set
 * to 1, and later checks then stop at the stored value. The flags are static and outlive their
 * component, so each class has a reset_run that clears its own.
 */
#include "ads/read_date.h"

#include "engine/core/World.h"
#include "startup/SavedGame.h"
#include "startup/preloadingscene.h"

bool read_date::dev_release = false;
bool read_date_starter::dev_release = false;

void read_date::reset_run() {
    dev_release = false;
}

void read_date_starter::reset_run() {
    dev_release = false;
}

ENGINE_DESCRIBE(read_date) {
    release_gate::describe_dates(t.static_field(ENGINE_NAMED(dev_release)))
        .operation(ENGINE_NAMED(Check_For_Release))
        .operation(ENGINE_NAMED(compare_to_release))
        .run_reset(&read_date::reset_run);
}

ENGINE_DESCRIBE(read_date_starter) {
    release_gate::describe_dates(t.static_field(ENGINE_NAMED(dev_release)))
        .run_reset(&read_date_starter::reset_run);
}

void read_date::created() {
    Check_For_Release();
}

void read_date::Check_For_Release() {
    const Finding found = check(world().prefs(), world().app().today_utc());
    // Both recorded and reached open the gate; only reached has to write the save, because
    // recorded means dev_rel is already nonzero.
    dev_release = found != Finding::ahead;
    if (found == Finding::reached) saved::dev_rel.set(world().prefs(), 1);
}

bool read_date::compare_to_release() {
    return release_date_reached();
}

void read_date_starter::created() {
    const Finding found = check(world().prefs(), world().app().today_utc());
    if (found == Finding::recorded) {
        dev_release = true;
        return;
    }
    if (found == Finding::ahead) {
        dev_release = false;
        return;
    }
    const bool held_back_here =
        saved::which_country.get(world().prefs()) == "Pakistan" && !preloadingscene::ignore_country;
    // Nothing is stored here, so while dev_rel stays 0 a later creation tests the country again.
    if (held_back_here) return;
    dev_release = true;
    saved::dev_rel.set(world().prefs(), 1);
}
