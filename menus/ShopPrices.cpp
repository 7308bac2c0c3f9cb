/*
 * Reads the shop's prices from JSON into a checked ShopPrices, or falls back to a table written in
 * the code. shop_prices() reaches the loaded table through a world service, whose construction
 * runs load_shop_prices() on the default file. Parsing throws std::invalid_argument at the first
 * broken rule, and the loader turns that into an error line and the built-in table. Prices
 * therefore come wholly from the file or wholly from the code, never mixed.
 */
#include "menus/ShopPrices.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/core/DataFile.h"
#include "engine/core/JsonDocument.h"
#include "engine/core/World.h"
#include "kit/DataFiles.h"
#include "kit/DataNumbers.h"

using nlohmann::json;

namespace {

[[noreturn]] void malformed(const std::string& where, const std::string& why) {
    throw std::invalid_argument(where + ": " + why);
}

// Prices and pack sizes in coins and items; far beyond any shop, but within an int.
constexpr kit::WholeRange coin_amounts{0, 1'000'000'000};

const json& member(const json& object, const char* key, const std::string& where) {
    // Must come before the lookup: on a const json object, operator[] with an absent key is
    // undefined behaviour and does not report an error.
    if (!object.is_object() || !object.contains(key))
        malformed(where, "has no \"" + std::string(key) + "\"");
    return object[key];
}

const json& list_member(const json& object, const char* key, const std::string& where) {
    const json& list = member(object, key, where);
    if (!list.is_array()) malformed(where + "." + key, "must be a list");
    return list;
}

std::vector<int> parse_weapon_prices(const json& document) {
    const json& list = list_member(document, "weapon_prices", "shop");
    // Index 0 is a placeholder, so that a weapon's number is its index. The list's own first entry
    // is skipped unread: from three entries ending in 0 and 400, weapon 1 costs 0 and weapon 2
    // costs 400.
    std::vector<int> prices{0};
    for (std::size_t weapon = 1; weapon < list.size(); ++weapon) {
        prices.push_back(kit::checked_number(list[weapon], coin_amounts,
                                             "weapon " + std::to_string(weapon), "weapon_prices"));
    }
    // An empty list or one with a single entry leaves just the placeholder, and is refused.
    if (prices.size() < 2) malformed("weapon_prices", "lists no weapon");
    return prices;
}

UpgradeRow parse_upgrade(const json& entry, const std::string& statistic) {
    const std::string where = "upgrade " + statistic;
    UpgradeRow row;
    row.initial_value = kit::checked_member(entry, "initial_value", coin_amounts, where);
    row.final_value = kit::checked_member(entry, "final_value", coin_amounts, where);
    for (const json& price : list_member(entry, "prices", where)) {
        row.prices.push_back(kit::checked_number(price, coin_amounts, where, "prices"));
    }
    if (row.initial_value < 1 || row.final_value < row.initial_value) {
        malformed(where, "levels must run from 1 up");
    }
    // Prices are indexed by level, so a final value of 5 needs at least six entries, 0 to 5.
    // Further entries are accepted and kept.
    if (static_cast<int>(row.prices.size()) <= row.final_value) {
        malformed(where, "needs a price for every level up to the last");
    }
    return row;
}

std::vector<ShopPack> parse_packs(const json& packs, const char* kind) {
    const std::string where = std::string("packs.") + kind;
    std::vector<ShopPack> parsed;
    for (const json& entry : list_member(packs, kind, "packs")) {
        ShopPack pack{kit::checked_member(entry, "number_of_items", coin_amounts, where),
                      kit::checked_member(entry, "price", coin_amounts, where)};
        // The shared range lets 0 through, which suits a price but not a pack's size.
        if (pack.number_of_items < 1) malformed(where, "a pack holds at least one item");
        parsed.push_back(pack);
    }
    return parsed;
}

// The shipped file, read the first time a world asks for it.
struct LoadedShopPrices {
    explicit LoadedShopPrices(engine::World& world)
        : prices(load_shop_prices(default_shop_file(), world.log())) {}
    ShopPrices prices;
};

}  // namespace

std::optional<int> ShopPrices::weapon_price(int weapon_number) const {
    // Weapon 0 is the placeholder and has no price. An empty result means no such weapon, unlike a
    // price of 0, which is a valid answer: weapon 1 in the built-in table has it.
    if (weapon_number < 1 || weapon_number >= static_cast<int>(weapon_prices.size())) {
        return std::nullopt;
    }
    return weapon_prices[static_cast<std::size_t>(weapon_number)];
}

// The pointer leads into the `upgrades` map, so it holds only while this ShopPrices lives and the
// entry stays in it.
const UpgradeRow* ShopPrices::upgrade(const std::string& statistic) const {
    auto found = upgrades.find(statistic);
    return found == upgrades.end() ? nullptr : &found->second;
}

ShopPrices parse_shop_prices(const std::string& text) {
    const engine::JsonDocument parsed = engine::parse_json_document(text);
    // The JSON parser reports bad text as a string; throwing it here gives the loader one kind of
    // failure to catch.
    if (!parsed.fault.empty()) malformed("shop", parsed.fault);
    const json& document = parsed.value;
    ShopPrices prices;
    prices.weapon_prices = parse_weapon_prices(document);
    // All three statistics are required, and others in the file are ignored.
    for (const char* statistic : {"damage", "clipsize", "zoom"}) {
        prices.upgrades[statistic] = parse_upgrade(
            member(member(document, "upgrades", "shop"), statistic, "upgrades"), statistic);
    }
    const json& packs = member(document, "packs", "shop");
    prices.medic_packs = parse_packs(packs, "medic");
    prices.air_strike_packs = parse_packs(packs, "air_strike");
    prices.armour_packs = parse_packs(packs, "armour");
    return prices;
}

// These values do not pass through the parser's checks, so an edit must keep the same rules by
// hand: a placeholder for weapon 0, and a price at every index up to the final level. For damage
// that means six prices for level 5, with 120 at level 2.
ShopPrices builtin_shop_prices() {
    ShopPrices prices;
    prices.weapon_prices = {0, 0, 400, 800, 1200};
    prices.upgrades["damage"] = {1, 5, {0, 0, 120, 240, 400, 600}};
    prices.upgrades["clipsize"] = {1, 5, {0, 0, 100, 200, 320, 480}};
    prices.upgrades["zoom"] = {1, 5, {0, 0, 80, 160, 260, 400}};
    prices.medic_packs = {{1, 50}, {3, 130}};
    prices.air_strike_packs = {{1, 90}, {3, 240}};
    prices.armour_packs = {{1, 600}};
    return prices;
}

ShopPrices load_shop_prices(const std::filesystem::path& file, engine::Log& log) {
    const engine::FileContents text = engine::read_data_file(file, largest_shop_file);
    // Absent bytes cover both a file that cannot be opened and one whose reading failed for
    // another reason; the log line tells them apart.
    if (!text.bytes) {
        const std::string name = file.filename().string();
        log.error("shop prices: " +
                  (text.could_not_open() ? "cannot read " + name : name + " " + text.problem) +
                  "; using the built-in prices");
        return builtin_shop_prices();
    }
    try {
        // The table is returned only once the whole text has parsed, so a fault in the last pack
        // also discards the weapon prices read before it.
        return parse_shop_prices(*text.bytes);
    } catch (const std::invalid_argument& fault) {
        log.error("shop prices: " + file.filename().string() + " " + fault.what() +
                  "; using the built-in prices");
        return builtin_shop_prices();
    }
}

std::filesystem::path default_shop_file() {
    return kit::data_folder() / "shop.json";
}

const ShopPrices& shop_prices(engine::World& world) {
    // Returns a reference into the world's service, so it must not be kept longer than that
    // service.
    return world.service<LoadedShopPrices>().prices;
}
