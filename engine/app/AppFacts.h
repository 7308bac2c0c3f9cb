#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class Platform { android, ios, editor, desktop };

std::string_view platform_name(Platform platform);
std::optional<Platform> platform_from_name(std::string_view name);

struct CalendarDate {
    int year = 1970;
    int month = 1;
    int day = 1;
    friend bool operator==(const CalendarDate&, const CalendarDate&) = default;
};

// "2016-05-28"; nothing for any other spelling or for a day the calendar does not have.
std::optional<CalendarDate> parse_date(std::string_view yyyy_mm_dd);

// What the game may ask of the device it runs on. Tests and the console set them; the real
// clock is read only when no date was set.
class AppFacts {
public:
    Platform platform() const { return platform_; }
    void set_platform(Platform platform) { platform_ = platform; }
    bool development_build() const { return development_build_; }
    void set_development_build(bool development) { development_build_ = development; }
    const std::string& package_id() const { return package_id_; }
    void set_package_id(std::string id) { package_id_ = std::move(id); }
    bool network_reachable() const { return network_reachable_; }
    void set_network_reachable(bool reachable) { network_reachable_ = reachable; }

    CalendarDate today_utc() const;
    void set_today(std::optional<CalendarDate> date) { today_ = date; }

private:
    Platform platform_ = Platform::desktop;
    bool development_build_ = false;
    std::string package_id_ = "com.tamberlo.game";
    bool network_reachable_ = true;
    std::optional<CalendarDate> today_;
};

}  // namespace engine
