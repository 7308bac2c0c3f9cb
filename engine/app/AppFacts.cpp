/*
 * Converts platforms to and from their names, reads dates in one strict spelling and tells today's
 * UTC date, taking the date that was set before the system clock.
 */
#include "engine/app/AppFacts.h"

#include <charconv>
#include <ctime>

namespace engine {

namespace {
// In the order of the Platform enum, as both conversions use the position; a new platform also
// needs the loop bound in platform_from_name raised.
constexpr std::string_view platform_names[] = {"android", "ios", "editor", "desktop"};

// Digits only: from_chars would also take a sign.
std::optional<int> read_number(std::string_view text) {
    if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos) {
        return std::nullopt;
    }
    int number = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // Digits too large for an int end here as an error.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

int days_in_month(int year, int month) {
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // So 2000 is a leap year and 1900 is not.
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    // The month must be 1 to 12, which parse_date tests before calling.
    return month == 2 && leap ? 29 : days[month - 1];
}
}  // namespace

std::string_view platform_name(Platform platform) {
    return platform_names[static_cast<int>(platform)];
}

std::optional<Platform> platform_from_name(std::string_view name) {
    for (int i = 0; i < 4; ++i) {
        if (platform_names[i] == name) return static_cast<Platform>(i);
    }
    return std::nullopt;
}

std::optional<CalendarDate> parse_date(std::string_view text) {
    // The fixed length keeps every index and substr below in range.
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
    auto year = read_number(text.substr(0, 4));
    auto month = read_number(text.substr(5, 2));
    auto day = read_number(text.substr(8, 2));
    if (!year || !month || !day || *month < 1 || *month > 12 || *day < 1 ||
        *day > days_in_month(*year, *month)) {
        return std::nullopt;
    }
    return CalendarDate{*year, *month, *day};
}

CalendarDate AppFacts::today_utc() const {
    if (today_) return *today_;
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    // tm counts years from 1900 and months from 0: 116 and 4 stand for May 2016.
    return {utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday};
}

}  // namespace engine
