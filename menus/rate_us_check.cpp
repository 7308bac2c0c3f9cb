#include "menus/rate_us_check.h"

#include "contracts/SavedGame.h"
#include "contracts/UiSound.h"
#include "engine/core/World.h"
#include "menus/links.h"

ENGINE_DESCRIBE(rate_us_check) {
    t.field(ENGINE_NAMED(icon))
        .field(ENGINE_NAMED(more_Games))
        .field(ENGINE_NAMED(rate_us))
        .operation(ENGINE_NAMED(Do_Rate_Us_Things))
        .operation(ENGINE_NAMED(call_listner))
        .sends(ui_sounds::Click, engine::to_main_camera);
}

void rate_us_check::started() {
    Do_Rate_Us_Things();
}

void rate_us_check::activated() {
    Do_Rate_Us_Things();
}

void rate_us_check::Do_Rate_Us_Things() {
    const int answer = saved::yes_no_rate_us.get(world().prefs());
    if (auto* button = sibling<engine::Button>()) {
        // The old listeners are cleared first because this runs at start and at each activation.
        // Otherwise one click would open the page several times.
        button->on_click.clear();
        button->on_click.add([this] { call_listner(); });
    }
    // Only an answer of 0 changes the picture; with -1 or 1 the icon keeps the one it has.
    if (answer == 0 && icon) icon->sprite = more_Games;
}

// The answer is read again at the click: it may have changed since the picture was set. A
// player sent to the rating page has rated, wherever the button stood, so the mission end does
// not ask again. The button sits in the menu and the mission; the mission has no sound player.
void rate_us_check::call_listner() {
    const bool wants_rating = saved::yes_no_rate_us.get(world().prefs()) != 0;
    const std::string& address = wants_rating ? links::rate_us_link : links::more_games_link;
    if (!address.empty()) world().open_address(address);
    if (wants_rating) saved::rate_us_pressed.set(world().prefs(), 1);
    play_ui_sound(*this, ui_sounds::Click, engine::Delivery::optional);
}
