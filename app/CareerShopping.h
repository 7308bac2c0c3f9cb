#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "menus/ShopPrices.h"

namespace engine {
class World;
}

namespace app {

// The upgrade levels of one weapon.
struct WeaponLevels {
    int damage = 1;
    int clipsize = 1;
    int zoom = 1;

    int& of(const std::string& statistic);
    int of(const std::string& statistic) const;
};

// What a career owns that bears on its next purchase.
struct Armoury {
    int coins = 0;
    // The shop's weapons by number, owned or not, with their upgrade levels.
    std::map<int, WeaponLevels> weapons;
    std::map<int, bool> owned;
    int med_kits = 0;
    int air_strikes = 0;
    bool armour_worn = false;
    // The player's starting hit points, which a vest adds to.
    float hit_points = 100.0f;
};

// How hard a weapon fights at given levels (the larger, the better); 0 for a weapon unknown.
using FightingValue = std::function<float(int weapon, const WeaponLevels& levels)>;

struct Purchase {
    enum class Kind { nothing, med_kits, air_strikes, armour, weapon, upgrade };
    Kind kind = Kind::nothing;
    int weapon = 0;
    // For an upgrade: "damage", "clipsize" or "zoom", and the level it buys.
    std::string statistic;
    int level = 0;
    int price = 0;

    std::string describe() const;
};

// A player's rule for spending coins: first a small stock of med kits and air strikes, topped up
// one small pack at a time while the coins would buy two (or one, when none is left); then, of
// every upgrade of the weapon it fights with, every weapon for sale and the armour vest, the one
// that adds most to its fighting for each coin. The answer is that wish, affordable or not: a
// player saves for it rather than spend the coins on something worth less.
Purchase wanted_purchase(const Armoury& armoury, const ShopPrices& prices,
                         const FightingValue& value);

// Whether the career buys its wish now: a consumable whenever the coins cover it, anything else
// only while the coins left would still buy a med kit and an air strike, since a lost mission
// pays nothing.
bool can_afford(const Purchase& wish, const Armoury& armoury, const ShopPrices& prices);

// The owned weapon the career fights with: the one that fights hardest at its levels.
int fighting_weapon(const Armoury& armoury, const FightingValue& value);

// The save's side of the rule: what the career owns, for the shop's first `weapons_in_shop`
// weapons, and how hard the weapon table says each fights.
Armoury read_armoury(engine::World& world, const ShopPrices& prices, int weapons_in_shop);
FightingValue weapon_table_value(engine::World& world);

}  // namespace app
