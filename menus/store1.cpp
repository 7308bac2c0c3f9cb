/*
 * Gives the shared store screen its title and a fixed table of packs, where ten medics cost 380
 * and two packs of five cost 400.
 */
#include "menus/store1.h"

#include <array>

ENGINE_DESCRIBE(store1) {
    t.based_on<StoreScreen>();
}

namespace {

constexpr std::array<StoreOffer, 5> packs = {{
    {"medic_5", StoreGoods::medic, 5, 200},
    {"medic_10", StoreGoods::medic, 10, 380},
    {"air_strike_5", StoreGoods::air_strike, 5, 400},
    {"air_strike_10", StoreGoods::air_strike, 10, 750},
    {"armour", StoreGoods::armour, 1, 600},
}};

}  // namespace

std::string_view store1::title() const {
    return "PACKS";
}

std::span<const StoreOffer> store1::price_table() const {
    return packs;
}
