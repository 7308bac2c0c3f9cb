#pragma once

#include "engine/app/AppFacts.h"
#include "engine/core/Reflection.h"

namespace engine {
class PreferenceStore;
}

// The release date check both gate components share. "dev_rel" remembers that the date was
// reached once, so the gate stays open even if the device clock is set back.
namespace release_gate {

bool date_reached(const engine::CalendarDate& today, const engine::CalendarDate& expected);

// Today's date and the release date set in the scene, and the part of the check the gate
// components have in common; each keeps its own flag and decides what to write.
class ReleaseDateCheck {
public:
    int date = 0;
    int month = 0;
    int year = 0;
    int expected_date = 28;
    int expected_month = 5;
    int expected_year = 2016;

    enum class Finding { recorded, reached, ahead };

    // Writes "dev_rel" = 0 when absent. Unless it already records a release, fills in today's
    // date and compares it with the release date.
    Finding check(engine::PreferenceStore& prefs, const engine::CalendarDate& today);
    bool release_date_reached() const;
};

// The six fields, as a gate component describes them.
template <class Builder>
Builder& describe_dates(Builder& t) {
    return t.field(ENGINE_NAMED(date))
        .field(ENGINE_NAMED(month))
        .field(ENGINE_NAMED(year))
        .field(ENGINE_NAMED(expected_date))
        .field(ENGINE_NAMED(expected_month))
        .field(ENGINE_NAMED(expected_year));
}

}  // namespace release_gate
