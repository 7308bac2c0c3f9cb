/*
 * Makes the coin image opaque or clear in each late frame, depending on the price text.
 */
#include "scenes/common/PriceCoin.h"

#include <algorithm>
#include <cctype>
#include <string>

ENGINE_DESCRIBE(PriceCoin) {
    t.field(ENGINE_NAMED(price));
}

void PriceCoin::late_frame() {
    const std::string& words = price ? price->text : std::string();
    // all_of is true for an empty range, hence the separate check: "250" shows the coin, "" and
    // "MAX" hide it.
    const bool is_price = !words.empty() && std::all_of(words.begin(), words.end(), [](char c) {
        return std::isdigit(static_cast<unsigned char>(c)) != 0;
    });
    if (auto* coin = sibling<engine::Image>()) coin->color.a = is_price ? 1.0f : 0.0f;
}
