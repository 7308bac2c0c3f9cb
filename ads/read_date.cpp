#include "ads/read_date.h"

#include "ads/release_gate.h"
#include "contracts/SavedGame.h"
#include "engine/app/AppFacts.h"
#include "engine/core/World.h"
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
    t.static_field(ENGINE_NAMED(dev_release))
        .field(ENGINE_NAMED(date))
        .field(ENGINE_NAMED(month))
        .field(ENGINE_NAMED(year))
        .field(ENGINE_NAMED(expected_date))
        .field(ENGINE_NAMED(expected_month))
        .field(ENGINE_NAMED(expected_year))
        .operation(ENGINE_NAMED(Check_For_Release))
        .operation(ENGINE_NAMED(compare_to_release))
        .run_reset(&read_date::reset_run);
}

ENGINE_DESCRIBE(read_date_starter) {
    t.static_field(ENGINE_NAMED(dev_release))
        .field(ENGINE_NAMED(date))
        .field(ENGINE_NAMED(month))
        .field(ENGINE_NAMED(year))
        .field(ENGINE_NAMED(expected_date))
        .field(ENGINE_NAMED(expected_month))
        .field(ENGINE_NAMED(expected_year))
        .run_reset(&read_date_starter::reset_run);
}

void read_date::created() {
    Check_For_Release();
}

void read_date::Check_For_Release() {
    if (release_gate::release_recorded(world().prefs())) {
        dev_release = true;
        return;
    }
    const engine::CalendarDate today = world().app().today_utc();
    date = today.day;
    month = today.month;
    year = today.year;
    dev_release = compare_to_release();
    if (dev_release) saved::dev_rel.set(world().prefs(), 1);
}

bool read_date::compare_to_release() {
    return release_gate::date_reached({year, month, date},
                                      {expected_year, expected_month, expected_date});
}

void read_date_starter::created() {
    if (release_gate::release_recorded(world().prefs())) {
        dev_release = true;
        return;
    }
    const engine::CalendarDate today = world().app().today_utc();
    date = today.day;
    month = today.month;
    year = today.year;
    if (!release_gate::date_reached(today, {expected_year, expected_month, expected_date})) {
        dev_release = false;
        return;
    }
    const bool held_back_here =
        saved::which_country.get(world().prefs()) == "Pakistan" && !preloadingscene::ignore_country;
    if (held_back_here) return;
    dev_release = true;
    saved::dev_rel.set(world().prefs(), 1);
}
