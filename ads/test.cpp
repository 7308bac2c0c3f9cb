/*
 * Writes the zoom label once, when the component starts; a later change of zoom does not reach it
 * from here.
 */
#include "ads/test.h"

#include "startup/game_data.h"

ENGINE_DESCRIBE(test) {
    t.field(ENGINE_NAMED(zoom_level_text))
        .operation(ENGINE_NAMED(onlick_more_games))
        .operation(ENGINE_NAMED(open_more_games1));
}

void test::started() {
    if (!zoom_level_text) return;
    const game_data* selected = game_data::Instance();
    // Without a game_data the label reads 0X; a zoom of 4 reads 40X.
    const int zoom = selected ? selected->zoom : 0;
    zoom_level_text->text = std::to_string(10 * zoom) + "X";
}

// Both buttons are bound in the scenes and do nothing.
void test::onlick_more_games() {}

void test::open_more_games1() {}
