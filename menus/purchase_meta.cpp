/*
 * Writes the price to the label once, at start; store_selection charges from the same field.
 */
#include "menus/purchase_meta.h"

#include <string>

ENGINE_DESCRIBE(purchase_meta) {
    t.field(ENGINE_NAMED(text_label))
        .field(ENGINE_NAMED(number_of_items))
        .field(ENGINE_NAMED(price));
}

void purchase_meta::started() {
    if (text_label) text_label->text = std::to_string(price);
}
