#include "app/CareerShopping.h"

#include <gtest/gtest.h>

#include <utility>

namespace app_test {
namespace {

using app::Purchase;
using Kind = app::Purchase::Kind;

// A shop of two weapons with two-level upgrade rows, and weapons whose fighting value is a
// plain sum of their levels' worth: weapon 1 fights at 100, weapon 2 at 90, each damage level
// adds 10, each clip level 30, each zoom level 1.
struct Shop : ::testing::Test {
    Shop() {
        prices.weapon_prices = {0, 0, 500};
        prices.upgrades["damage"] = {1, 2, {0, 0, 100}};
        prices.upgrades["clipsize"] = {1, 2, {0, 0, 200}};
        prices.upgrades["zoom"] = {1, 2, {0, 0, 50}};
        prices.medic_packs = {{1, 50}};
        prices.air_strike_packs = {{1, 90}};
        prices.armour_packs = {{1, 600}};
        career.owned = {{1, true}, {2, false}};
        career.weapons = {{1, {}}, {2, {}}};
        career.med_kits = 3;
        career.air_strikes = 2;
        career.armour_worn = true;
        career.coins = 1000;
    }

    Purchase wish() const { return app::wanted_purchase(career, prices, value); }

    ShopPrices prices;
    app::Armoury career;
    app::FightingValue value = [](int weapon, const app::WeaponLevels& levels) {
        const float base = weapon == 1 ? 100.0f : 90.0f;
        return base + 10.0f * static_cast<float>(levels.damage - 1) +
               30.0f * static_cast<float>(levels.clipsize - 1) +
               1.0f * static_cast<float>(levels.zoom - 1);
    };
};

// Clip size adds 30 % for 200 coins, damage 10 % for 100, zoom 1 % for 50: the clip is worth most
// for each coin, and the weaker weapon 2 for sale is worth nothing.
TEST_F(Shop, TheUpgradeThatAddsMostForItsCoinsComesFirst) {
    const Purchase first = wish();
    EXPECT_EQ(first.kind, Kind::upgrade);
    EXPECT_EQ(first.weapon, 1);
    EXPECT_EQ(first.statistic, "clipsize");
    EXPECT_EQ(first.level, 2);
    EXPECT_EQ(first.price, 200);

    career.weapons[1].clipsize = 2;
    EXPECT_EQ(wish().statistic, "damage");
    career.weapons[1].damage = 2;
    EXPECT_EQ(wish().statistic, "zoom");
    career.weapons[1].zoom = 2;
    EXPECT_EQ(wish().kind, Kind::nothing) << wish().describe();
}

// With 150 coins the damage upgrade is affordable, but the clip upgrade is the better buy: the
// wish stays the clip, which the career saves for.
TEST_F(Shop, SavesForTheBestBuyRatherThanSpendOnALesserOne) {
    career.coins = 150;
    EXPECT_EQ(wish().statistic, "clipsize");
    EXPECT_GT(wish().price, career.coins);
}

// The stock of consumables is topped up first, but only while the coins would buy two packs, or
// one when none is left.
TEST_F(Shop, KeepsASmallStockOfConsumablesWhileItCanAffordIt) {
    struct Case {
        int med_kits, air_strikes, coins;
        Kind expected;
    } cases[] = {
        {0, 2, 100, Kind::med_kits},
        {3, 0, 180, Kind::air_strikes},
        {0, 0, 100, Kind::med_kits},
        {1, 2, 99, Kind::upgrade},
        {3, 1, 179, Kind::upgrade},
        {3, 2, 1000, Kind::upgrade},
        // None left: a lost mission pays nothing, so the last coins buy one.
        {0, 2, 50, Kind::med_kits},
        {3, 0, 90, Kind::air_strikes},
        {0, 2, 49, Kind::upgrade},
    };
    for (const Case& c : cases) {
        career.med_kits = c.med_kits;
        career.air_strikes = c.air_strikes;
        career.coins = c.coins;
        EXPECT_EQ(wish().kind, c.expected)
            << c.med_kits << " kits, " << c.air_strikes << " strikes, " << c.coins << " coins";
    }
}

// A consumable is bought whenever the coins cover it; anything else only while the coins left
// would still buy a med kit (50) and an air strike (90).
TEST_F(Shop, KeepsTheCoinsForAMedKitAndAnAirStrike) {
    const Purchase clip = wish();
    ASSERT_EQ(clip.price, 200);
    for (const auto& [coins, affordable] :
         {std::pair{339, false}, std::pair{340, true}, std::pair{1000, true}}) {
        career.coins = coins;
        EXPECT_EQ(app::can_afford(clip, career, prices), affordable) << coins << " coins";
    }
    career.med_kits = 0;
    career.coins = 50;
    EXPECT_TRUE(app::can_afford(wish(), career, prices));
    EXPECT_FALSE(app::can_afford(Purchase{}, career, prices));
}

// Upgrades go to the weapon it fights with, the strongest it owns; a weapon for sale that fights
// harder than that one is a purchase worth its price, and so is the vest.
TEST_F(Shop, UpgradesTheWeaponItFightsWithAndWeighsWeaponsAndTheVest) {
    career.owned[2] = true;
    career.weapons[2].clipsize = 2;  // weapon 2 now fights at 120, above weapon 1's 100
    EXPECT_EQ(app::fighting_weapon(career, value), 2);
    const Purchase upgrade = wish();
    EXPECT_EQ(upgrade.kind, Kind::upgrade);
    EXPECT_EQ(upgrade.weapon, 2);
    EXPECT_EQ(upgrade.statistic, "damage");

    career.owned[2] = false;
    prices.upgrades.clear();
    EXPECT_EQ(wish().kind, Kind::weapon);
    EXPECT_EQ(wish().weapon, 2);
    EXPECT_EQ(wish().price, 500);

    career.armour_worn = false;  // 50 of 100 hit points for 600 coins beats 20 % for 500
    EXPECT_EQ(wish().kind, Kind::armour);
    EXPECT_EQ(wish().price, 600);
}

}  // namespace
}  // namespace app_test
