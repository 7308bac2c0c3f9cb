#pragma once

#include "engine/core/Reflection.h"

// The rate-us pop-up of the main menu and of the mission end. Its buttons open the store's
// rating page, close it, or (in the main menu, where it stands for leaving) quit the game.
class rate_us_panel : public engine::Component {
public:
    ENGINE_DESCRIBED(rate_us_panel)

    // Opens the rating page and remembers that the player went there; the pop-up stays.
    void rate_us_pressed();
    // The same inside a mission, where the pop-up then gives way to the end panel.
    void rate_us_ingame_pressed();
    void close_ingame_pressed();
    void close_main_menu_pressed();

private:
    void open_rating_page();
};
