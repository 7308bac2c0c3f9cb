// The shop's prices (shop.json) as the shop and the item store read them.

#include "engine/core/Log.h"
#include "menus/ShopPrices.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto file = fuzz::scratch_file("shop.json", fuzz::text_of(data, size));
    engine::Log log;
    const ShopPrices prices = load_shop_prices(file, log);
    for (int weapon = -1; weapon <= 10; ++weapon) prices.weapon_price(weapon);
    for (const char* statistic : {"damage", "clipsize", "zoom", "speed"}) prices.upgrade(statistic);
    return 0;
}
