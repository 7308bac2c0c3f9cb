#include "ads/test.h"

#include "startup/game_data.h"

ENGINE_DESCRIBE(test) {
    t.field("zoom_level_text", &test::zoom_level_text)
        .operation("onlick_more_games", &test::onlick_more_games)
        .operation("open_more_games1", &test::open_more_games1);
}

void test::started() {
    if (!zoom_level_text) return;
    const game_data* selected = game_data::Instance();
    const int zoom = selected ? selected->zoom : 0;
    zoom_level_text->text = std::to_string(10 * zoom) + "X";
}

// Both buttons are bound in the scenes and do nothing.
void test::onlick_more_games() {}

void test::open_more_games1() {}
