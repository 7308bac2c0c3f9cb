#include "menus/rate_us_check.h"

#include "engine/core/World.h"
#include "menus/links.h"

ENGINE_DESCRIBE(rate_us_check) {
    t.field("icon", &rate_us_check::icon)
        .field("more_Games", &rate_us_check::more_Games)
        .field("rate_us", &rate_us_check::rate_us)
        .operation("Do_Rate_Us_Things", &rate_us_check::Do_Rate_Us_Things)
        .operation("call_listner", &rate_us_check::call_listner);
}

void rate_us_check::started() {
    Do_Rate_Us_Things();
}

void rate_us_check::activated() {
    Do_Rate_Us_Things();
}

void rate_us_check::Do_Rate_Us_Things() {
    const int answer = world().prefs().get_int("yes_no_rate_us");
    if (auto* button = sibling<engine::Button>()) {
        button->on_click.clear();
        button->on_click.add([this] { call_listner(); });
    }
    if (answer == 0 && icon) icon->sprite = more_Games;
}

// The answer is read again at the click: it may have changed since the picture was set.
void rate_us_check::call_listner() {
    const bool wants_rating = world().prefs().get_int("yes_no_rate_us") != 0;
    const std::string& address = wants_rating ? links::rate_us_link : links::more_games_link;
    if (!address.empty()) world().open_address(address);
}
