/*
 * Decides what a career buys next. read_armoury copies the save into an Armoury, and
 * weapon_table_value supplies the measure of how hard a weapon fights. wanted_purchase then tops
 * up consumables first or picks the choice with the most gain per coin, and can_afford says
 * whether to pay now. The deciding functions work only on the values passed in and change nothing,
 * so the buying itself is left to the caller.
 */
#include "app/CareerShopping.h"

#include "app/FightingValue.h"
#include "contracts/SavedGame.h"
#include "engine/core/World.h"
#include "kit/WeaponTable.h"
#include "mission/ArmourVest.h"

namespace app {

namespace {

constexpr int med_kits_wanted = 3;
constexpr int air_strikes_wanted = 2;
// A closer zoom makes far shots a little surer: each level is worth this share of a weapon's
// damage.
constexpr float worth_of_a_zoom_level = 0.03f;

const std::vector<std::string> statistics{std::string(saved::statistic::damage),
                                          std::string(saved::statistic::clipsize),
                                          std::string(saved::statistic::zoom)};

// The first pack in the list is taken as the small one. A price of 0 means there is none to buy:
// callers skip the item, and the reserve in can_afford grows by nothing.
int small_pack_price(const std::vector<ShopPack>& packs) {
    return packs.empty() ? 0 : packs.front().price;
}

// A consumable to top up, or nothing when the stock is full or the coins run short.
Purchase stock_to_top_up(const Armoury& armoury, const ShopPrices& prices) {
    // The first entry that qualifies wins, so med kits are topped up before air strikes.
    const struct {
        Purchase::Kind kind;
        int count;
        int wanted;
        int price;
    } stock[] = {
        {Purchase::Kind::med_kits, armoury.med_kits, med_kits_wanted,
         small_pack_price(prices.medic_packs)},
        {Purchase::Kind::air_strikes, armoury.air_strikes, air_strikes_wanted,
         small_pack_price(prices.air_strike_packs)},
    };
    // With none left a player buys one with the last coins: a lost mission pays nothing, so a
    // career that waited for twice the price could go into every fight empty-handed for good.
    for (const auto& item : stock) {
        // At a price of 100, a stock of 1 waits until there are 200 coins, while a stock of 0 buys
        // with 100.
        const int needed = item.count == 0 ? item.price : 2 * item.price;
        if (item.price > 0 && item.count < item.wanted && armoury.coins >= needed) {
            Purchase purchase;
            purchase.kind = item.kind;
            purchase.price = item.price;
            return purchase;
        }
    }
    return {};
}

bool is_owned(const Armoury& armoury, int weapon) {
    const auto found = armoury.owned.find(weapon);
    return found != armoury.owned.end() && found->second;
}

// Every purchase that would make the career fight harder, with what it adds in proportion.
struct Choice {
    Purchase purchase;
    float gain = 0.0f;
};

std::vector<Choice> choices(const Armoury& armoury, const ShopPrices& prices,
                            const FightingValue& value) {
    std::vector<Choice> found;
    const int fighting = fighting_weapon(armoury, value);
    // This value is the divisor for the gains below, so without an owned weapon, or with one worth
    // 0, there are no choices at all, not even the vest.
    const float now = fighting ? value(fighting, armoury.weapons.at(fighting)) : 0.0f;
    if (now <= 0.0f) return found;
    const WeaponLevels& levels = armoury.weapons.at(fighting);
    for (const std::string& statistic : statistics) {
        const UpgradeRow* row = prices.upgrade(statistic);
        const int level = levels.of(statistic);
        // The price list is indexed by the level being bought, so going from level 2 to 3 reads
        // prices[3] and needs at least four entries.
        if (!row || level >= row->final_value || level + 1 >= static_cast<int>(row->prices.size()))
            continue;
        WeaponLevels better = levels;
        better.of(statistic) = level + 1;
        Purchase upgrade{Purchase::Kind::upgrade, fighting, statistic, level + 1,
                         row->prices[static_cast<std::size_t>(level + 1)]};
        // Gain is the relative improvement: a weapon worth 50 now and 60 after the upgrade gives
        // 0.2.
        found.push_back({upgrade, value(fighting, better) / now - 1.0f});
    }
    for (const auto& [weapon, weapon_levels] : armoury.weapons) {
        const auto price = prices.weapon_price(weapon);
        if (is_owned(armoury, weapon) || !price) continue;
        // A new weapon is measured at its own stored levels against the current one, so a weaker
        // weapon gets a negative gain, which wanted_purchase drops.
        found.push_back({{Purchase::Kind::weapon, weapon, "", 0, *price},
                         value(weapon, weapon_levels) / now - 1.0f});
    }
    const int vest_price = small_pack_price(prices.armour_packs);
    if (!armoury.armour_worn && vest_price > 0 && armoury.hit_points > 0.0f) {
        // A vest is counted as the share it adds to the hit points, which puts it on the same
        // scale as the weapon gains.
        found.push_back({{Purchase::Kind::armour, 0, "", 0, vest_price},
                         static_cast<float>(ArmourVest::vest_points) / armoury.hit_points});
    }
    return found;
}

}  // namespace

int& WeaponLevels::of(const std::string& statistic) {
    if (statistic == saved::statistic::damage) return damage;
    if (statistic == saved::statistic::clipsize) return clipsize;
    // Any other name lands on zoom, so a new statistic needs its own line above.
    return zoom;
}

int WeaponLevels::of(const std::string& statistic) const {
    // Casting const away is sound here because the other overload only picks a member and writes
    // nothing; the name mapping then exists once.
    return const_cast<WeaponLevels&>(*this).of(statistic);
}

std::string Purchase::describe() const {
    switch (kind) {
        case Kind::med_kits:
            return "med kits";
        case Kind::air_strikes:
            return "air strikes";
        case Kind::armour:
            return "armour";
        case Kind::weapon:
            return "weapon " + std::to_string(weapon);
        case Kind::upgrade:
            return "upgrade " + statistic + " " + std::to_string(level) + " of weapon " +
                   std::to_string(weapon);
        case Kind::nothing:
            break;
    }
    return "nothing";
}

int fighting_weapon(const Armoury& armoury, const FightingValue& value) {
    int best = 0;
    float best_value = 0.0f;
    for (const auto& [weapon, levels] : armoury.weapons) {
        if (!is_owned(armoury, weapon)) continue;
        const float worth = value(weapon, levels);
        // The first owned weapon is taken even if it is worth 0, so 0 comes back only when nothing
        // is owned. On a tie the lower number stays, as the map runs in ascending order.
        if (best == 0 || worth > best_value) {
            best = weapon;
            best_value = worth;
        }
    }
    return best;
}

Purchase wanted_purchase(const Armoury& armoury, const ShopPrices& prices,
                         const FightingValue& value) {
    const Purchase stock = stock_to_top_up(armoury, prices);
    if (stock.kind != Purchase::Kind::nothing) return stock;
    const Choice* best = nullptr;
    // best points into this vector, so the vector must stay unchanged until the return copies the
    // purchase out.
    const std::vector<Choice> all = choices(armoury, prices, value);
    for (const Choice& choice : all) {
        // Dropping prices of 0 or less also keeps the division below valid.
        if (choice.gain <= 0.0f || choice.purchase.price <= 0) continue;
        // A gain of 0.2 for 400 coins (0.0005 each) beats a gain of 0.5 for 2000 (0.00025 each).
        const auto worth = [](const Choice& c) { return c.gain / c.purchase.price; };
        if (!best || worth(choice) > worth(*best)) best = &choice;
    }
    return best ? best->purchase : Purchase{};
}

bool can_afford(const Purchase& wish, const Armoury& armoury, const ShopPrices& prices) {
    const bool consumable =
        wish.kind == Purchase::Kind::med_kits || wish.kind == Purchase::Kind::air_strikes;
    // With small packs at 100 and 150, a weapon costing 500 is bought only from 750 coins on,
    // while a med kit needs just its own price.
    const int reserve = consumable ? 0
                                   : small_pack_price(prices.medic_packs) +
                                         small_pack_price(prices.air_strike_packs);
    return wish.kind != Purchase::Kind::nothing && armoury.coins >= wish.price + reserve;
}

Armoury read_armoury(engine::World& world, const ShopPrices& prices, int weapons_in_shop) {
    engine::PreferenceStore& prefs = world.prefs();
    Armoury armoury;
    armoury.coins = saved::total_coins.get(prefs);
    // Numbering starts at 1, which leaves 0 free to mean no weapon. Each pass fills both maps, so
    // a weapon found in owned also has its levels.
    for (int weapon = 1; weapon <= weapons_in_shop; ++weapon) {
        WeaponLevels& levels = armoury.weapons[weapon];
        for (const std::string& statistic : statistics) {
            const UpgradeRow* row = prices.upgrade(statistic);
            levels.of(statistic) =
                saved::weapon_upgrade(weapon, statistic).get(prefs, row ? row->initial_value : 1);
        }
        // Weapon 1 counts as owned whatever the save says, so a career has something to fight with
        // from the start.
        armoury.owned[weapon] = weapon == 1 || saved::weapons_unlocked(weapon).get(prefs) != 0;
    }
    armoury.med_kits = saved::medic_pack_count.get(prefs);
    armoury.air_strikes = saved::air_strike_count.get(prefs);
    armoury.armour_worn = ArmourVest::is_equipped(world);
    armoury.hit_points = saved::PlayerArmour.get_or_first_start(prefs);
    return armoury;
}

FightingValue weapon_table_value(engine::World& world) {
    // The table is captured by reference, so the returned function must not be used after the
    // world's weapon table is gone.
    return [&table = world.service<kit::WeaponTable>()](int weapon, const WeaponLevels& levels) {
        const auto stats = table.stats(weapon, levels.damage, levels.clipsize, levels.zoom);
        if (!stats) return 0.0f;
        // Level 1 leaves the damage as it is; level 3 multiplies it by 1.06.
        const float zoom = 1.0f + worth_of_a_zoom_level * static_cast<float>(levels.zoom - 1);
        return zoom * sustained_damage(stats->damage, stats->clip_size, stats->fire_rate,
                                       stats->reload_time);
    };
}

}  // namespace app
