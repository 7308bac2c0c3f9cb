#include "menus/purchase_meta.h"

#include <string>

ENGINE_DESCRIBE(purchase_meta) {
    t.field("text_label", &purchase_meta::text_label)
        .field("number_of_items", &purchase_meta::number_of_items)
        .field("price", &purchase_meta::price);
}

void purchase_meta::started() {
    if (text_label) text_label->text = std::to_string(price);
}
