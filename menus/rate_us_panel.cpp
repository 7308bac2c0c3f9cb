/*
 * Handles the buttons of the rating pop-up. The two rating buttons share one routine that opens
 * the page, records the visit and plays the click, and they differ in whether the pop-up is hidden
 * afterwards.
 */
#include "menus/rate_us_panel.h"

#include "contracts/SavedGame.h"
#include "contracts/UiSound.h"
#include "engine/core/World.h"
#include "menus/links.h"

ENGINE_DESCRIBE(rate_us_panel) {
    t.operation(ENGINE_NAMED(rate_us_pressed))
        .operation(ENGINE_NAMED(rate_us_ingame_pressed))
        .operation(ENGINE_NAMED(close_ingame_pressed))
        .operation(ENGINE_NAMED(close_main_menu_pressed))
        .sends(ui_sounds::Click, engine::to_main_camera);
}

// The pop-up serves the menu and the mission; the mission plays without a sound player.
void rate_us_panel::open_rating_page() {
    if (!links::rate_us_link.empty()) world().open_address(links::rate_us_link);
    saved::rate_us_pressed.set(world().prefs(), 1);
    play_ui_sound(*this, ui_sounds::Click, engine::Delivery::optional);
}

void rate_us_panel::rate_us_pressed() {
    open_rating_page();
}

void rate_us_panel::rate_us_ingame_pressed() {
    open_rating_page();
    // Hiding follows the shared routine, so the page, the saved mark and the click are dealt with
    // while the object is still active.
    object().set_active(false);
}

void rate_us_panel::close_ingame_pressed() {
    object().set_active(false);
    play_ui_sound(*this, ui_sounds::Click, engine::Delivery::optional);
}

void rate_us_panel::close_main_menu_pressed() {
    world().quit();
}
