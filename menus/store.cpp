/*
 * Gives the shared store screen its title and a fixed table of three single items, priced 50, 90
 * and 600.
 */
#include "menus/store.h"

#include <array>

ENGINE_DESCRIBE(store) {
    t.based_on<StoreScreen>();
}

namespace {

constexpr std::array<StoreOffer, 3> single_items = {{
    {"medic", StoreGoods::medic, 1, 50},
    {"air_strike", StoreGoods::air_strike, 1, 90},
    {"armour", StoreGoods::armour, 1, 600},
}};

}  // namespace

std::string_view store::title() const {
    return "STORE";
}

std::span<const StoreOffer> store::price_table() const {
    return single_items;
}
