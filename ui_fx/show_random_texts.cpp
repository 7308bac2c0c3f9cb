/*
 * Draws an index at the start, keeps it in random_number and puts the translation of that text on
 * the label.
 */
#include "ui_fx/show_random_texts.h"

#include "engine/core/World.h"
#include "language/Language_Changer_Manager.h"

ENGINE_DESCRIBE(show_random_texts) {
    t.field(ENGINE_NAMED(texts)).field(ENGINE_NAMED(my_text)).field(ENGINE_NAMED(random_number));
}

void show_random_texts::started() {
    my_text = sibling<engine::Text>();
    // An empty list has no valid index to draw.
    if (texts.empty()) return;
    random_number = world().random().range(0, static_cast<int>(texts.size()));
    if (my_text) my_text->text = translated_words(texts[static_cast<std::size_t>(random_number)]);
}
