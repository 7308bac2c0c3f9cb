#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/DataFile.h"

namespace engine {
class Log;
class World;
}  // namespace engine

// One pack of the item store: how many items it holds and what it costs.
struct ShopPack {
    int number_of_items = 0;
    int price = 0;
};

// One upgradable statistic of the weapons: the level a weapon starts at, the highest level,
// and the price of reaching level L at element L.
struct UpgradeRow {
    int initial_value = 1;
    int final_value = 1;
    std::vector<int> prices;
};

// The shop's tuning, as data/shop.json holds it: weapon prices (element N is weapon N), the
// upgrade rows by statistic name ("damage", "clipsize", "zoom") and the item store's packs.
struct ShopPrices {
    std::vector<int> weapon_prices;
    std::map<std::string, UpgradeRow> upgrades;
    std::vector<ShopPack> medic_packs;
    std::vector<ShopPack> air_strike_packs;
    std::vector<ShopPack> armour_packs;

    std::optional<int> weapon_price(int weapon_number) const;
    const UpgradeRow* upgrade(const std::string& statistic) const;
};

// Parses the file's text; throws std::invalid_argument with the reason when it is malformed.
ShopPrices parse_shop_prices(const std::string& text);
// The price lists take a kilobyte or two; a file past this is refused unread.
constexpr std::uintmax_t largest_shop_file = engine::megabytes;

// Reads the file; a missing, too large or malformed file gives an error line and the built-in
// prices, so the shop always sells.
ShopPrices load_shop_prices(const std::filesystem::path& file, engine::Log& log);
ShopPrices builtin_shop_prices();
// The file shipped with the game.
std::filesystem::path default_shop_file();
// The shipped file's prices as this world first read them: every scene that sells shares them
// instead of reading the file again.
const ShopPrices& shop_prices(engine::World& world);
