/*
 * Checks when the release gate opens: by date, by an opening stored earlier, or through a
 * development build, and how the starter treats the stored country. The outcome is read in two
 * places, the static dev_release flag and the stored "dev_rel" number. The flags outlive a World
 * and the store outlives a single gate, so the fixture clears the flags and the loops clear the
 * store. The checks follow straight after a component is added or activated, with no frame run.
 */
#include <gtest/gtest.h>

#include "ads/read_date.h"
#include "engine/app/AppFacts.h"
#include "engine/core/World.h"
#include "engine/prefs/PreferenceStore.h"
#include "startup/preloadingscene.h"

namespace {

class ReleaseGate : public ::testing::Test {
protected:
    ReleaseGate() {
        read_date::dev_release = false;
        read_date_starter::dev_release = false;
        preloadingscene::ignore_country = false;
        world.create_scene("s");
    }

    void set_today(int year, int month, int day) {
        world.app().set_today(engine::CalendarDate{year, month, day});
    }

    read_date& add_gate() { return world.active_scene().create_object("gate").add<read_date>(); }

    engine::World world;
};

TEST_F(ReleaseGate, OpensOnTheReleaseDayAndAfter) {
    struct Case {
        int year, month, day;
        bool open;
    };
    // The dates around 28 May 2016 are chosen so that comparing the day or month alone gives a
    // wrong answer: 1 June has a smaller day but is open, and 31 December 2015 has a larger day
    // and month but is closed.
    for (Case c : {Case{2016, 5, 27, false}, Case{2016, 5, 28, true}, Case{2016, 6, 1, true},
                   Case{2015, 12, 31, false}, Case{2017, 1, 1, true}, Case{2016, 4, 30, false}}) {
        // An opening stored by an earlier round would keep the gate open, and 31 December 2015
        // would then fail after 1 June.
        world.prefs().clear();
        set_today(c.year, c.month, c.day);
        add_gate();
        EXPECT_EQ(read_date::dev_release, c.open) << c.year << "-" << c.month << "-" << c.day;
        EXPECT_EQ(world.prefs().get_int("dev_rel", -1), c.open ? 1 : 0);
    }
}

TEST_F(ReleaseGate, StaysOpenWhenTheClockIsSetBack) {
    set_today(2016, 5, 28);
    read_date& gate = add_gate();
    set_today(2010, 1, 1);
    // With the flag cleared and the date before the release, only the stored 1 can set the flag
    // again.
    read_date::dev_release = false;
    gate.Check_For_Release();
    EXPECT_TRUE(read_date::dev_release);
    EXPECT_EQ(world.prefs().get_int("dev_rel"), 1);
}

TEST_F(ReleaseGate, TheDevelopmentBuildsTestingModeOpensItBeforeTheReleaseDate) {
    for (bool development : {false, true}) {
        world.prefs().clear();
        read_date::dev_release = false;
        world.app().set_development_build(development);
        set_today(2015, 1, 1);
        engine::SceneObject& gate = world.active_scene().create_object("date_checker");
        // Both objects are switched off before they get their component, so the starter does not
        // run before date_checker is set. The test itself activates only the starter.
        gate.set_active(false);
        gate.add<read_date>();
        engine::SceneObject& starter = world.active_scene().create_object("preloadingscene");
        starter.set_active(false);
        starter.add<preloadingscene>().date_checker = &gate;
        starter.set_active(true);
        EXPECT_EQ(read_date::dev_release, development);
        EXPECT_EQ(world.prefs().get_int("dev_rel"), development ? 1 : 0);
    }
}

TEST_F(ReleaseGate, FillsTodaysDateFromTheUtcClock) {
    set_today(2026, 12, 23);
    read_date& gate = add_gate();
    EXPECT_EQ(gate.date, 23);
    EXPECT_EQ(gate.month, 12);
    EXPECT_EQ(gate.year, 2026);
}

TEST_F(ReleaseGate, StarterHoldsBackInPakistanUnlessCountryIsIgnored) {
    struct Case {
        const char* country;
        bool ignore_country;
        bool writes;
    };
    // Lower-case "pakistan" and an empty country both count as elsewhere, so the match is exact.
    // The default of -1 tells a key that was not written from a stored 0.
    for (Case c : {Case{"Pakistan", false, false}, Case{"Pakistan", true, true},
                   Case{"", false, true}, Case{"pakistan", false, true}}) {
        world.prefs().clear();
        world.prefs().set_string("which_country", c.country);
        preloadingscene::ignore_country = c.ignore_country;
        read_date_starter::dev_release = false;
        set_today(2020, 1, 1);
        world.active_scene().create_object("starter").add<read_date_starter>();
        EXPECT_EQ(world.prefs().get_int("dev_rel", -1), c.writes ? 1 : 0) << c.country;
        EXPECT_EQ(read_date_starter::dev_release, c.writes);
        EXPECT_FALSE(read_date::dev_release);
    }
}

}  // namespace
