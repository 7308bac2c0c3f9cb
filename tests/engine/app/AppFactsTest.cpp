/*
 * Checks platform names, date parsing and the current date in UTC. Names and dates are read
 * strictly, and a text that does not match gives no value. The date tests are one check run over
 * two tables, real dates and refused ones. The current date can be fixed by hand or left to the
 * clock.
 */
#include "engine/app/AppFacts.h"

#include <ctime>

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(AppFacts, PlatformNamesRoundTrip) {
    for (Platform platform :
         {Platform::android, Platform::ios, Platform::editor, Platform::desktop}) {
        // Going to the name and back must give the same platform, so no two of the four may share
        // a name.
        EXPECT_EQ(platform_from_name(platform_name(platform)), platform) << platform_name(platform);
    }
    EXPECT_EQ(platform_name(Platform::android), "android");
    // Names are matched with regard to case.
    EXPECT_EQ(platform_from_name("Android"), std::nullopt);
    EXPECT_EQ(platform_from_name("windows"), std::nullopt);
    EXPECT_EQ(platform_from_name(""), std::nullopt);
}

struct DateCase {
    const char* text;
    std::optional<CalendarDate> expected;
};

class ParseDate : public ::testing::TestWithParam<DateCase> {};

TEST_P(ParseDate, ReadsOnlyRealDates) {
    EXPECT_EQ(parse_date(GetParam().text), GetParam().expected) << GetParam().text;
}

// Both kinds of leap year are here: 2024 divides by 4, and 2000 is a century that divides by 400.
INSTANTIATE_TEST_SUITE_P(Good, ParseDate,
                         ::testing::Values(DateCase{"2016-05-28", CalendarDate{2016, 5, 28}},
                                           DateCase{"1999-12-31", CalendarDate{1999, 12, 31}},
                                           DateCase{"2024-02-29", CalendarDate{2024, 2, 29}},
                                           DateCase{"2000-02-29", CalendarDate{2000, 2, 29}},
                                           DateCase{"2030-01-01", CalendarDate{2030, 1, 1}}));

// 1900 is a century that does not divide by 400, so it has no 29 February. The texts with a sign
// have the right length of ten characters, and a number reader that accepts signs would let them
// through.
INSTANTIATE_TEST_SUITE_P(
    Bad, ParseDate,
    ::testing::Values(DateCase{"", std::nullopt}, DateCase{"2016-5-28", std::nullopt},
                      DateCase{"2016/05/28", std::nullopt}, DateCase{"28-05-2016", std::nullopt},
                      DateCase{"2016-13-01", std::nullopt}, DateCase{"2016-00-10", std::nullopt},
                      DateCase{"2016-05-00", std::nullopt}, DateCase{"2016-05-32", std::nullopt},
                      DateCase{"2016-04-31", std::nullopt}, DateCase{"2023-02-29", std::nullopt},
                      DateCase{"1900-02-29", std::nullopt}, DateCase{"-016-05-28", std::nullopt},
                      DateCase{"2016-+5-28", std::nullopt}, DateCase{"2016-05-2x", std::nullopt},
                      DateCase{" 2016-05-28", std::nullopt},
                      DateCase{"2016-05-28 ", std::nullopt}));

CalendarDate clock_today() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    // The C library counts years from 1900 and months from 0.
    return {utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday};
}

TEST(AppFacts, SetDateOverridesTheClockUntilCleared) {
    AppFacts facts;
    facts.set_today(CalendarDate{2016, 5, 27});
    EXPECT_EQ(facts.today_utc(), (CalendarDate{2016, 5, 27}));

    // An empty value removes the fixed date, and the clock counts again.
    facts.set_today(std::nullopt);
    const CalendarDate before = clock_today();
    const CalendarDate read = facts.today_utc();
    const CalendarDate after = clock_today();
    // Either side of a midnight passing during the test.
    EXPECT_TRUE(read == before || read == after);
    // The comparison above would miss a mistake made on both sides, such as leaving out the 1900,
    // which would give a year of about 124.
    EXPECT_GE(read.year, 2024);
}

}  // namespace
}  // namespace engine
